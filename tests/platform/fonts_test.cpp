// Without these families PDFs silently lose all text and figures get other
// metrics than on the user's screen.

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class FontFamily : public ::testing::TestWithParam<const char*> {};

TEST_P(FontFamily, IsInstalled)
{
    EXPECT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(GetParam())))
        << GetParam() << " missing: install fonts-liberation2 and fonts-dejavu-core";
}

INSTANTIATE_TEST_SUITE_P(Required, FontFamily,
                         ::testing::Values("Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (auto& c : n)
                                 if (c == ' ')
                                     c = '_';
                             return n;
                         });

}  // namespace
