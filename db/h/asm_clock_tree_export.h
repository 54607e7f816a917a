// Clock-tree sub-locations of the host: where a DQS pin or an RDQS configuration bit sits in
// the DQS clock tree. A plain number, its own type.
#ifndef ASM_CLOCK_TREE_EXPORT_H
#define ASM_CLOCK_TREE_EXPORT_H

// 0 to 12 are sub-locations; _MAX stands for none.
enum ASM_CLOCK_TREE_SUB_LOCATION : int { ASM_CLOCK_TREE_SUB_LOCATION_MAX = 13 };

#endif  // ASM_CLOCK_TREE_EXPORT_H
