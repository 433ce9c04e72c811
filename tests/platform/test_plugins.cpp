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
    EXPECT_NE(pluginFunction("kelvano_archive", "kelvano_unpack_package"), nullptr);
}

TEST(Plugins, MissingLibrariesAndFunctionsGiveNothing) {
    EXPECT_EQ(pluginFunction("kelvano_archive", "kelvano_no_such_function"), nullptr);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pluginFunction("kelvano_no_such_library", "anything"), nullptr);
}
