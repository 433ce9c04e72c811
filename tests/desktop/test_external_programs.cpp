// The launch steps themselves: what no window state can reach.
#include "desktop/ExternalPrograms.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace kelvano;

namespace {

// A relative name that looks like an option reaches every program as an absolute path.
TEST(LaunchPlan, RelativeNamesNeverPassAsProgramOptions) {
    // The absolute form starts with the current folder, not a dash, so the name cannot be read as
    // an option. The same expectation is checked for desktop URLs and for every candidate
    // program's last argument.
    const QString expected = QDir::current().absoluteFilePath(QStringLiteral("-rf --help.txt"));
    for (ExternalCommand c : {ExternalCommand::Standardprogramm, ExternalCommand::Word, ExternalCommand::NotepadEditor,
                              ExternalCommand::Excel, ExternalCommand::DateiOrdner, ExternalCommand::Bildprogramm}) {
        SCOPED_TRACE(static_cast<int>(c));
        const QList<LaunchStep> plan = launchPlan(c, QStringLiteral("-rf --help.txt"));
        // Each of these commands must yield at least one step for a non-empty target.
        ASSERT_FALSE(plan.isEmpty());
        for (const LaunchStep& step : plan) {
            if (step.kind == LaunchStep::Kind::Desktop) {
                EXPECT_EQ(step.url.toLocalFile(), expected);
            }
            for (const ProgramCall& call : step.candidates) EXPECT_EQ(call.arguments.last(), expected);
        }
    }
}

TEST(LaunchPlan, OnlyTheHomepageNeedsNoTarget) {
    // The homepage plan is one step with a fixed URL and no requirement. Each other command,
    // including those absent from the test above, yields an empty plan for an empty target.
    const QList<LaunchStep> home = launchPlan(ExternalCommand::Homepage, QString());
    ASSERT_EQ(home.size(), 1);
    EXPECT_EQ(home[0].url, QUrl(QStringLiteral("http://www.kelvano.de")));
    EXPECT_EQ(home[0].needs, LaunchStep::Needs::Nothing);
    for (ExternalCommand c : {ExternalCommand::Standardprogramm, ExternalCommand::Word, ExternalCommand::Wordpad,
                              ExternalCommand::NotepadEditor, ExternalCommand::Excel, ExternalCommand::DateiOrdner,
                              ExternalCommand::ProgrammOrdner, ExternalCommand::Katechismus,
                              ExternalCommand::Bildprogramm})
        EXPECT_TRUE(launchPlan(c, QString()).isEmpty()) << static_cast<int>(c);
}

}  // namespace
