// Outside JSON in every loader: nesting beyond the limit, numbers out of
// range and wrong kinds are errors naming the file; messages show only a short
// excerpt of a value, never cut inside a character; a bad translation file
// drops only its own texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/assets.h"
#include "platform/i18n/localization.h"
#include "platform/json_fields.h"
#include "platform/json_read.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/template.h"
#include "support/temp_folder.h"

namespace rift::testing {
namespace {

namespace fs = std::filesystem;

// Builds valid JSON of nested empty arrays: Deep(3) is "[[[]]]", so the argument is exactly the
// nesting depth.
std::string Deep(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Checks only how lead and following bytes fit together, which is what a cut inside a character
// breaks.
bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length: 0xE9 shifted right by 4 is 14, so three bytes
    // follow the 1110 pattern. A stray continuation byte such as 0x80 matches none of them and
    // gives 0.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A lead byte near the end that promises more bytes than are left is just what a careless cut
    // leaves behind.
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

TEST(JsonRead, NestingIsRefusedBeyondTheLimitAndAcceptedUpToIt) {
  EXPECT_NO_THROW(ParseJson(Deep(kMaxJsonDepth)));
  // One level over the limit is enough to be refused, which pins the limit from both sides
  // together with the line above.
  EXPECT_THROW(ParseJson(Deep(kMaxJsonDepth + 1)), JsonReadError);
  EXPECT_THROW(ParseOrderedJson(Deep(100000)), JsonReadError);
  // A double ends near 1.8e308, so 1e400 is well-formed JSON that has no finite value.
  EXPECT_THROW(ParseJson("{\"a\": 1e400}"), JsonReadError);
  EXPECT_THROW(ParseJson("{\"a\": "), JsonReadError);
}

TEST(JsonRead, ExcerptsAreShortAndCutOnCharacterBoundaries) {
  // A huge value (and a deep one built in code) renders in a few bytes.
  nlohmann::json big = nlohmann::json::array();
  // Each element is four characters of three bytes, so the whole array would be over 1.2 million
  // bytes of text.
  for (int i = 0; i < 100000; ++i) big.push_back("飞机飞机");
  nlohmann::json deep = 1;
  // Moving the old value into its new wrapper keeps a pass cheap; copying would walk the whole
  // nest again each time.
  for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
  for (const nlohmann::json* v : {&big, &deep}) {
    std::string e = JsonExcerpt(*v);
    EXPECT_LE(e.size(), 43u) << e;
    EXPECT_TRUE(IsValidUtf8(e)) << e;
  }
  // Every cut point of a text of three-byte characters stays valid.
  for (std::size_t max = 1; max < 20; ++max) {
    // The text is 27 bytes long, so a limit of 4 falls one byte into the second character and must
    // not leave that byte alone.
    EXPECT_TRUE(IsValidUtf8(JsonExcerpt(nlohmann::json("速射炮速射炮速射炮"), max))) << max;
    EXPECT_TRUE(IsValidUtf8(ShortText("速射炮速射炮速射炮", max))) << max;
  }
  // A value that fits is shown whole, with a space after the colon that the library's own compact
  // dump does not write.
  EXPECT_EQ(JsonExcerpt(nlohmann::json{{"a", 1}}), R"({"a": 1})");
}

// Gives the field reader a fixed place to name in its errors, so the test needs no loader or file.
struct FieldsAt : JsonFields {
  using JsonFields::JsonFields;
  std::string Place() const override { return "t.json: row 1"; }
};

TEST(JsonRead, AWrongFieldValueIsShownAsAShortValidExcerpt) {
  // The 13 one-byte letters put the character boundaries at bytes 13, 16, 19 and so on, off the
  // multiples of three that plain three-byte text would give.
  nlohmann::json row{{"n", std::string(1000000, 'x') + "速"}, {"t", std::string(13, 'a') + "速射炮速射炮速射炮速射炮"}};
  for (const char* field : {"n", "t"}) {
    try {
      // Both fields hold texts, so reading them as integers has to throw; reaching FAIL ends the
      // test.
      FieldsAt(row).Int(field);
      FAIL();
    } catch (const DataError& e) {
      // The bound covers the whole message, with the place and field name in it, not just the
      // excerpt.
      EXPECT_LT(std::string(e.what()).size(), 120u);
      EXPECT_TRUE(IsValidUtf8(e.what())) << e.what();
    }
  }
}

class LoaderFiles : public ::testing::Test {
 protected:
  ~LoaderFiles() override { fs::remove_all(folder); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before a loader reads it. Writing the same name again replaces the old content, which the
  // loops below rely on.
  void Put(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  fs::path folder = MakeUniqueTempFolder("rift-loaders");
};

TEST_F(LoaderFiles, TemplateFilesNameTheFileForEveryKindOfProblem) {
  // One text nests too deep, one holds a number no double can take, and one stops in the middle.
  for (const std::string& text : {"{\"templates\": [" + Deep(1000) + "]}", std::string("{\"templates\": [1e400]}"),
                                  std::string("[")}) {
    Put("a.json", text);
    // A new library for each text keeps one case from affecting the next.
    TemplateLibrary lib;
    try {
      lib.LoadFolder(folder);
      FAIL() << text.substr(0, 40);
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find("a.json: "), std::string::npos) << e.what();
    }
  }
}

TEST_F(LoaderFiles, SpriteFilesNameTheFileAndTheFieldForWrongKinds) {
  // Each pair is a file's text and a part its error must contain. 1e300 parses as a double and is
  // refused by the radius check, being far beyond a float; 1e400 already fails while the JSON is
  // read.
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"shapes": [{"type": 3}]})", "shape 0: type must be a text"},
      {R"({"shapes": [{"type": "stroke", "points": [[0,0],[1,1]], "width": 1, "closed": "yes"}]})", "closed"},
      {R"({"shapes": [{"type": "ring", "radius": 1, "width": 0.5, "from": "a"}]})", "from must be a number"},
      {R"({"shapes": [{"type": "circle", "radius": 1e300}]})", "radius must be a positive number"},
      {R"({"shapes": [{"type": "circle", "radius": 1e400}]})", "number out of range"},
      {"{\"shapes\": " + Deep(500) + "}", "nests deeper"},
      {"[]", "must be an object"},
  };
  for (const auto& [text, mention] : cases) {
    Put("s.json", text);
    try {
      LoadSpriteFile(folder / "s.json", "s");
      FAIL() << text;
    } catch (const std::runtime_error& e) {
      // rfind with position 0 matches only at the start, so the message must begin with the
      // sprite's short path and not the temporary folder.
      EXPECT_EQ(std::string(e.what()).rfind("sprites/s.json: ", 0), 0u) << e.what();
      EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
    }
  }
  // More than a full turn is drawn as one turn, not as millions of segments.
  Put("s.json", R"({"shapes": [{"type": "ring", "radius": 1, "width": 0.5, "from": -1e30, "to": 1e30}]})");
  EXPECT_LE(LoadSpriteFile(folder / "s.json", "s").vertices.size(), 200u);
}

// The good files a and e stand on either side of three bad ones, so loading has to carry on past a
// failure as well as keep what came before it.
TEST_F(LoaderFiles, ABadTranslationFileDropsOnlyItself) {
  Put("a.json", R"({"开始": {"English": "Start"}})");
  Put("b.json", R"({"退出": {"English": 1e400}})");
  // This file is sound JSON; only the kind of one value is wrong, so the error can name the term
  // and the language.
  Put("c.json", R"({"设置": {"English": 7}})");
  Put("d.json", "{\"x\": " + Deep(1000) + "}");
  Put("e.json", R"({"返回": {"English": "Back"}})");
  // The instance is shared by the whole test program, which is why the shipped texts are loaded
  // again at the end.
  Localization& l10n = Localization::Instance();
  LogCapture log;
  std::vector<std::string> problems = l10n.Load(folder);
  // Stops here on a wrong count, since the lines below index the list.
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("i18n/b.json: holds a number out of range"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("i18n/c.json: term \"设置\", English must be a text"), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("i18n/d.json: nests deeper"), std::string::npos) << problems[2];
  EXPECT_TRUE(l10n.HasTerm("开始"));
  EXPECT_TRUE(l10n.HasTerm("返回"));
  EXPECT_FALSE(l10n.HasTerm("设置"));
  l10n.Load(Assets::Path("i18n"));  // back to the shipped data
}

}  // namespace
}  // namespace rift::testing
