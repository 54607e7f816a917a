// Setting codes of the mapped DLL groups that the DLL builders of several families share: entry
// s is the code that the group's bits carry for setting s, -3 a setting the family does not
// offer.
#ifndef FABGEN3_DLL_CODES_H
#define FABGEN3_DLL_CODES_H

// Delay-chain length (855) over settings 0 to 16: the seven-length form and the five-length
// form.
inline constexpr int FABGEN3_DLL_DELAY_CHAIN_CODES_7[17] = {-3, -3, -3, -3, -3, 6,  5,  4, 3,
                                                            -3, 2,  -3, 1,  -3, -3, -3, 0};
inline constexpr int FABGEN3_DLL_DELAY_CHAIN_CODES_5[17] = {-3, -3, -3, -3, -3, -3, 4,  -3, 3,
                                                            -3, 2,  -3, 1,  -3, -3, -3, 0};
// Phase-detector delay-chain length (892); settings 12 and 16 share code 0.
inline constexpr int FABGEN3_DLL_PD_DELAY_CHAIN_CODES[17] = {-3, -3, -3, -3, -3, -3, 3,  -3, 2,
                                                             -3, 1,  -3, 0,  -3, -3, -3, 0};
// Delay-buffer mode (858).
inline constexpr int FABGEN3_DLL_DELAY_BUFFER_MODE_CODES[2] = {1, 2};
// Delay-control output mux (878), 25 bits; settings 0 and 5 share code 0.
inline constexpr int FABGEN3_DLL_DELAYCTRLOUT_CODES[8] = {0x0, 0x555, 0xFFF, 0xAAA, 0xFFFAAA, 0x0, 0x1AAAAAA, 0xAAAAAA};
// Up/down output use (879).
inline constexpr int FABGEN3_DLL_USE_UPNDNOUT_CODES[2] = {3, 0};

#endif  // FABGEN3_DLL_CODES_H
