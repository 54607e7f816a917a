// The readers' memo of decoded line texts: a text decoded once is not decoded again until the
// memo is cleared, a decoding that made a report is never kept, and a few hundred texts (a
// generic block's description) all stay kept at once.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fabgen3_line_memo.h"
#include "fabgen3_short_text.h"
#include "msg_export.h"
#include "test_support.h"

namespace {

struct DECODED {
  std::string token;
  int number = 0;
};

// Reads every $CRAM line of the text through the memo; answers what each line decoded to and
// counts the decodings. A token "BAD" makes a report.
class MemoReader {
 public:
  template <std::size_t SLOTS>
  std::vector<std::string> read(FABGEN3_LINE_MEMO<DECODED, SLOTS>& memo, const std::string& lines) {
    auto file = rba_text("$CRAM\n" + lines + "$CFF\n");
    FABGEN_DEVICE device;
    auto parser = parser_at_first_line(*file, &device.basic_info, &device.die_info);
    std::vector<std::string> out;
    bool more = true;
    while (more && parser->prefix_is("L")) {
      const DECODED& d = memo.read(*file, [this](FABGEN_RBA_FILE& f, DECODED& into) {
        ++decodings;
        std::string_view token;
        f >> token >> into.number;
        into.token.assign(token.data(), token.size());
        if (token == "BAD") MSG_INTERNAL_ERROR::report("bad token", "TEST", "tests/line_memo_test", __LINE__);
      });
      out.push_back(d.token + ":" + std::to_string(d.number));
      more = parser->read_rba_cram_prefix(*file);
    }
    return out;
  }
  int decodings = 0;
};

std::string line(int address, const std::string& text) { return cram("L", address, text); }

class LineMemo : public QUIET_HOST_TEST {};

TEST_F(LineMemo, EachTextIsDecodedOnceAndEveryLineGetsItsDecoding) {
  FABGEN3_LINE_MEMO<DECODED, 64> memo;
  MemoReader reader;
  const std::string lines = line(1, "A 1") + line(2, "B 2") + line(3, "A 1") + line(4, "A  1") + line(5, "B 2");
  // "A  1" is another text (the blanks count) with the same tokens.
  EXPECT_EQ(reader.read(memo.clear(), lines), (std::vector<std::string>{"A:1", "B:2", "A:1", "A:1", "B:2"}));
  EXPECT_EQ(reader.decodings, 3);
}

TEST_F(LineMemo, AReportingDecodingIsNotKept) {
  FABGEN3_LINE_MEMO<DECODED, 64> memo;
  MemoReader reader;
  MSG_INTERNAL_ERROR::clear_reports();
  const std::string lines = line(1, "BAD 7") + line(2, "BAD 7") + line(3, "BAD 7");
  EXPECT_EQ(reader.read(memo.clear(), lines), (std::vector<std::string>{"BAD:7", "BAD:7", "BAD:7"}));
  EXPECT_EQ(reader.decodings, 3);
  EXPECT_EQ(MSG_INTERNAL_ERROR::get_report_count(), 3u);
  MSG_INTERNAL_ERROR::clear_reports();
}

TEST_F(LineMemo, ClearForgetsWhatWasDecoded) {
  FABGEN3_LINE_MEMO<DECODED, 64> memo;
  MemoReader reader;
  reader.read(memo.clear(), line(1, "A 1"));
  reader.read(memo, line(2, "A 1"));
  EXPECT_EQ(reader.decodings, 1);
  reader.read(memo.clear(), line(3, "A 1"));
  EXPECT_EQ(reader.decodings, 2);
}

// A generic block's few hundred texts, listed once per block: after the first block no line
// is decoded again (texts that share a hash keep their own slots).
TEST_F(LineMemo, AGenericBlockStaysKeptFromBlockToBlock) {
  FABGEN3_LINE_MEMO<DECODED, 2048> memo;
  MemoReader reader;
  std::string block;
  for (int n = 0; n < 400; ++n) block += line(n, "NAME" + std::to_string(n) + " " + std::to_string(n % 7));
  memo.clear();
  const std::vector<std::string> first = reader.read(memo, block);
  EXPECT_EQ(reader.decodings, 400);
  for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(reader.read(memo, block), first);
  EXPECT_EQ(reader.decodings, 400);
  EXPECT_EQ(first[123], "NAME123:4");
}

}  // namespace

// The short-text compare the memo uses: equal exactly when the texts are, at every length
// around its load sizes, whichever byte differs; the texts lie in buffers of their own size.
TEST(ShortText, EqualExactlyWhenTheTextsAre) {
  for (std::size_t n = 0; n <= 40; ++n) {
    SCOPED_TRACE(n);
    std::vector<char> a(n), b(n);
    for (std::size_t i = 0; i < n; ++i) a[i] = b[i] = static_cast<char>('A' + (i * 7) % 26);
    const std::string_view va(a.data(), n), vb(b.data(), n);
    EXPECT_TRUE(fabgen3_same_text(va, vb));
    for (std::size_t i = 0; i < n; ++i) {
      b[i] ^= 0x20;
      EXPECT_FALSE(fabgen3_same_text(va, vb)) << "byte " << i;
      b[i] ^= 0x20;
    }
    if (n > 0) {
      EXPECT_FALSE(fabgen3_same_text(va, vb.substr(0, n - 1)));
      EXPECT_FALSE(fabgen3_same_text(va.substr(1), vb));
    }
  }
  EXPECT_TRUE(fabgen3_same_text(std::string_view("a\0b", 3), std::string_view("a\0b", 3)));
  EXPECT_FALSE(fabgen3_same_text(std::string_view("a\0b", 3), std::string_view("a\0c", 3)));
}
