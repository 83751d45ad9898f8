// A hidden layer is left out of what the host draws: the output package's PDF shows the text of
// a layer while it is shown, and not while it is hidden (read back by pdftotext). The plug-in's
// own layers (the difference marks) are hidden by name the same way.

#include "host/testkit/TemporaryFolder.h"
#include "tests/reports/StandardReaders.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <string>

TEST(LayerVisibility, AHiddenLayerIsNotDrawnInThePDFAndAShownOneIs)
{
    struct Row {
        const char* name;
        const char* lines;  // after the layer "Notes" holds a frame with "Marker"
        int status;
        bool drawn;
        const char* printed;
    };
    const Row rows[] = {
        {"shown", "", 0, true, "output-package p: done"},
        {"hidden", "hide-layer Notes\n", 0, false, "output-package p: done"},
        {"hidden, then shown again", "hide-layer Notes\nshow-layer Notes\n", 0, true,
         "output-package p: done"},
        {"hidden, then the hiding undone", "hide-layer Notes\nundo\n", 0, true,
         "output-package p: done"},
        {"the difference marks' layer, by its name", "draw-marks\nhide-layer Difference Marks\n", 0,
         true, "draw-marks: 0 mark(s)"},
        {"a layer the document does not have", "hide-layer Nope\n", 1, false,
         "script.vls:5: hide-layer: no layer \"Nope\" in the document"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::TemporaryFolder folder;
        runnertest::WriteFile(folder.Path() + "/script.vls",
                              std::string("new\n"
                                          "layer Notes\n"
                                          "text-frame t 36 36 300 60 on Notes\n"
                                          "type t 0 Marker\n") +
                                  row.lines + "output-package package p pdf\n");
        const std::string output = folder.Path() + "/output.txt";
        runnertest::Runner runner(
            folder.Path(), output,
            {"run", folder.Path() + "/script.vls", "--profile", folder.Path() + "/profile"});
        EXPECT_EQ(runner.Wait(), row.status) << runnertest::ReadFile(output);
        EXPECT_NE(runnertest::ReadFile(output).find(row.printed), std::string::npos)
            << runnertest::ReadFile(output);
        if (row.status == 0) {
            const std::string text = ReadPDFText(folder.Path() + "/package/p.pdf");
            EXPECT_EQ(text.find("Marker") != std::string::npos, row.drawn) << text;
        }
    }
}

// The layout frames print their numbers until their layer is hidden, by the Layout Frames
// panel's Hide All button or by the layer's name.
TEST(LayerVisibility, LayoutFramesPrintUntilTheirLayerIsHidden)
{
    struct Row {
        const char* name;
        const char* lines;
        bool drawn;
    };
    const Row rows[] = {
        {"shown", "", true},
        {"hidden by the panel's button", "show-panel Layout Frames\nclick Layout Frames 0x3b7ccf\n",
         false},
        {"hidden by the layer's name", "hide-layer VL_MKLayout DO NOT MODIFY\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::TemporaryFolder folder;
        runnertest::WriteFile(folder.Path() + "/script.vls", std::string("new\n"
                                                                         "tool Layout Frame Tool\n"
                                                                         "mouse-down 50 50\n"
                                                                         "mouse-drag 150 120\n"
                                                                         "mouse-up 150 120\n"
                                                                         "tool none\n") +
                                                                 row.lines +
                                                                 "output-package package p pdf\n");
        const std::string output = folder.Path() + "/output.txt";
        runnertest::Runner runner(
            folder.Path(), output,
            {"run", folder.Path() + "/script.vls", "--profile", folder.Path() + "/profile"});
        ASSERT_EQ(runner.Wait(), 0) << runnertest::ReadFile(output);
        // The frame shows its number, 1.
        const std::string text = ReadPDFText(folder.Path() + "/package/p.pdf");
        EXPECT_EQ(text.find('1') != std::string::npos, row.drawn) << text;
    }
}
