// The plugin loader: the program's libraries are found (beside the executable or in Qt's library
// paths), a missing library or function gives nothing instead of failing, and asking again is served
// from what was loaded.
#include "platform/Plugins.h"

#include <gtest/gtest.h>

using namespace kelvano;

TEST(Plugins, FindsTheProgramsLibrariesAndTheirFunctions) {
    const QFunctionPointer inspect = pluginFunction("kelvano_archive", "kelvano_inspect_package");
    ASSERT_NE(inspect, nullptr);
    EXPECT_EQ(pluginFunction("kelvano_archive", "kelvano_inspect_package"), inspect);
    // Every entry point the program looks for.
    const struct {
        const char* library;
        const char* symbol;
    } entries[] = {
        {"kelvano_archive", "kelvano_unpack_package"}, {"kelvano_metafile", "kelvano_render_metafile"},
        {"kelvano_print", "kelvano_print_picture"},     {"kelvano_music", "kelvano_make_music_player"},
        {"kelvano_htmlview", "kelvano_make_html_view"},
    };
    for (const auto& e : entries) EXPECT_NE(pluginFunction(e.library, e.symbol), nullptr) << e.library;
}

TEST(Plugins, MissingLibrariesAndFunctionsGiveNothing) {
    EXPECT_EQ(pluginFunction("kelvano_archive", "kelvano_no_such_function"), nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pluginFunction("kelvano_no_such_library", "anything"), nullptr);
}
