// The plain modules' texts: the English pattern filled in without a
// translator, the translator's text with one.
#include "platform/texts.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zembrak;

TEST(Texts, FillsInTheArgumentsInPlace)
{
    // Each row holds a pattern, its arguments in order for %1, %2 and on, and the expected result.
    struct Case {
        const char* pattern;
        std::initializer_list<std::string> arguments;
        const char* filled;
    };
    // Markers are replaced by number, not by position, so "%2 after %1" with one, two gives "two
    // after one". Text inside an argument is not scanned again. A marker with no argument, a lone
    // % and a final % stay as written.
    const Case cases[] = {
        {"Cannot Play \"%1\"", {"a.rec"}, "Cannot Play \"a.rec\""},
        {"%2 after %1", {"one", "two"}, "two after one"},
        {"an argument with a marker in it stays: %1", {"%2 100%"}, "an argument with a marker in it stays: %2 100%"},
        {"a marker without an argument stays: %1 %2", {"x"}, "a marker without an argument stays: x %2"},
        {"a percent sign alone: 100% of %1", {"it"}, "a percent sign alone: 100% of it"},
        {"at the end %", {}, "at the end %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillIn(c.pattern, c.arguments), c.filled) << c.pattern;
}

TEST(Texts, GoThroughTheTranslatorSetAtStart)
{
    EXPECT_EQ(translatedText(ZEMBRAK_TEXT("Player", "Cannot Play \"%1\""), {"a.rec"}), "Cannot Play \"a.rec\"");
    // The translator gets the context and the English pattern and returns a pattern, and the
    // arguments are then filled into the German text.
    setTextTranslator([](const char* context, const char* english) -> std::string {
        if (std::strcmp(context, "Player") == 0 && std::strcmp(english, "Cannot Play \"%1\"") == 0)
            return "Kann „%1“ nicht abspielen";
        return english;
    });
    EXPECT_EQ(translatedText(ZEMBRAK_TEXT("Player", "Cannot Play \"%1\""), {"a.rec"}), "Kann „a.rec“ nicht abspielen");
    EXPECT_EQ(translatedText(ZEMBRAK_TEXT("Player", "Select File")), "Select File");
    // This clears the translator, so later tests in this process see English again, as the first
    // check did.
    setTextTranslator(nullptr);
}
