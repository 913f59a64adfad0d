#include "common/json.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/exceptions.h"

namespace zelt {
namespace {

TEST(Json, WritesCompactTextInTheOrderAdded) {
  TZeltJSONObject object;
  object.AddPair("z", 1).AddPair("text", "a\"ç\n").AddPair("flag", false).AddPair("z", 2);
  object.AddPair("none", "", false).AddPair("none", 0.0, false).AddPair("none", TZeltJSONArray(), false);
  object.AddPair("whole", 100.0).AddPair("tiny", 0.000001).AddPair("sum", 0.1 + 0.2).AddPair("nan", std::nan(""));
  object.AddPairISODate("none", {}, false).AddPairISODateTime("at", DateTime(2024, 5, 10, 14, 30));
  object.AddPair("list", Strings{"a"}).AddPairJSONObject("o", R"({"o":{"n":1.50},"p":2})");
  object.GetAsJSONArray("new").AddElement(7).AddElementJSONString("{}");
  EXPECT_EQ(object.ToJSON(), R"({"z":2,"text":"a\"ç\n","flag":false,"whole":100,"tiny":1E-6,"sum":0.3,"nan":null,)"
                             R"("at":"2024-05-10T14:30:00.000Z","list":["a"],"o":{"n":1.50},"new":[7,{}]})");
}

TEST(Json, ConvertsWhatItReads) {
  const auto object = TZeltJSONObject::Parse(R"({"null":null,"empty":"","n":0,"n":-12.90,"s":"125.50","comma":"125,50",
      "big":9007199254740993,"name":"S\u00e3o","o":{},"a":[1,null,"x"],"br":"10/05/2024","iso":"2024-05-10",
      "time":"14:30:05.123"})");
  for (const char* name : {"null", "empty", "missing"}) {
    EXPECT_EQ(object.GetAsString(name), "");
    EXPECT_EQ(object.GetAsInteger(name), 0);
    EXPECT_TRUE(object.GetAsISODateTime(name).IsZero());
  }
  EXPECT_FALSE(object.ValueExists("null"));
  EXPECT_EQ(object.GetAsJSONObject("null"), nullptr);
  EXPECT_EQ(object.GetAsInteger("n"), -12);
  EXPECT_EQ(object.GetAsString("n"), "-12.90");
  EXPECT_EQ(object.GetAsCurrency("s"), Amount(125.5));
  EXPECT_EQ(object.GetAsInt64("big"), 9007199254740993);
  EXPECT_EQ(object.GetAsString("name"), "São");
  EXPECT_EQ(object.GetAsSplitResult("a"), (Strings{"1", "", "x"}));
  EXPECT_EQ(object.GetAsDateTimeBr("br"), DateTime(2024, 5, 10));
  EXPECT_EQ(object.GetAsISODate("iso"), DateTime(2024, 5, 10));
  EXPECT_EQ(object.GetAsISOTime("time"), DateTime(2024, 5, 10, 14, 30, 5).Time());

  EXPECT_THROW(object.GetAsFloat("comma"), EConvertError);
  EXPECT_THROW(object.GetAsInteger("big"), EConvertError);
  EXPECT_THROW(object.GetAsString("o"), EConvertError);
  EXPECT_THROW(object.GetAsJSONObject("s"), EConvertError);
  EXPECT_THROW(object.GetAsJSONArray("a").GetItems(3), EListError);
}

TEST(Json, RefusesWhatIsNotAnObject) {
  EXPECT_EQ(TZeltJSONObject::Parse("").Count(), 0);
  EXPECT_THROW(TZeltJSONObject::Parse("[]"), EConvertError);
  for (const std::string& text :
       Strings{R"({"a":)", "{}x", "{\"a\":\"\xE7\"}", R"({"a":1e999})", Repeat("[", 100'000) + Repeat("]", 100'000)}) {
    EXPECT_THROW(TZeltJSONObject::Parse(text), EJSONParseError) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace zelt
