// A grid of placed records laid out from a frame on any spread of a document: the copies land
// on that spread, and what the runner prints, the PDF (read by pdftotext) and the XML report
// (read by Python's ElementTree) all put every record there.

#include "host/testkit/TemporaryFolder.h"
#include "tests/reports/StandardReaders.h"
#include "tests/runner/RunnerProcess.h"
#include "tests/runner/RunnerTestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The lines `print` gives for one spread: from its "spread N:" line to the next spread's.
std::string PrintedSpread(const std::string& output, int spread)
{
    const std::string heading = "spread " + std::to_string(spread) + ":";
    const std::size_t start = output.find(heading);
    if (start == std::string::npos) {
        return std::string();
    }
    const std::size_t end = output.find("\nspread ", start);
    return output.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The text of each page of a PDF as pdftotext gives it (pages end with a form feed).
std::vector<std::string> PDFPages(const std::string& path)
{
    const std::string text = ReadPDFText(path);
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\f'); feed != std::string::npos;
         feed = text.find('\f', start)) {
        pages.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    return pages;
}

TEST(GridAcrossSpreads, TheCopiesOfAGridLandOnTheSpreadOfTheSelectedFrame)
{
    setenv("VL_SOURCE_DIR", VLHOST_SOURCE_DIR, 1);
    const char* const records[] = {"Anvil", "Bucket", "Chisel"};
    // Each spread's page lies 864 points below the one before it.
    for (int spread : {1, 2, 3}) {
        SCOPED_TRACE("the frame on spread " + std::to_string(spread));
        host::TemporaryFolder root;
        const std::string top = std::to_string(36 + 864 * (spread - 1));
        const std::string bottom = std::to_string(66 + 864 * (spread - 1));
        runnertest::WriteFile(root.Path() + "/script.vls",
                              "new\nspread\nspread\n"
                              "session-data " VLHOST_SOURCE_DIR "/examples/stock.xml\n"
                              "text-frame stock-title 36 " +
                                  top + " 136 " + bottom + " spread " + std::to_string(spread) +
                                  "\ninsert-fields stock-title 0 //Stock/T-1/title\n"
                                  "select stock-title\nshow-panel Records\n"
                                  "select-rows Records 0x3b7c4c 1 2 3\n"
                                  "dialog 3100 type 0x3b7c70 0 type 0x3b7c72 0 type 0x3b7c74 2 "
                                  "ok\nclick Records 0x3b7c50\nprint\n"
                                  "output-package package grid xml pdf\n");
        fs::create_directories(root.Path() + "/home");
        runnertest::Runner runner(
            root.Path() + "/home", root.Path() + "/output.txt",
            {"run", root.Path() + "/script.vls", "--profile", root.Path() + "/profile"});
        ASSERT_EQ(runner.Wait(), 0) << runnertest::ReadFile(root.Path() + "/output.txt");
        const std::string output = runnertest::ReadFile(root.Path() + "/output.txt");

        const std::vector<std::string> pages = PDFPages(root.Path() + "/package/grid.pdf");
        ASSERT_EQ(pages.size(), 3u) << ReadPDFText(root.Path() + "/package/grid.pdf");
        const std::string report = ReadReportWithPython(root.Path() + "/package/grid.xml");
        for (int other = 1; other <= 3; ++other) {
            SCOPED_TRACE("spread " + std::to_string(other));
            const int frames = other == spread ? 3 : 0;
            EXPECT_EQ(Count(PrintedSpread(output, other), "text frame "), frames) << output;
            for (const char* record : records) {
                EXPECT_EQ(Count(pages[other - 1], record), frames / 3) << record;
            }
        }
        // The report names each record's frame once, on the page of that spread.
        for (const char* id : {"T-1", "T-2", "T-3"}) {
            EXPECT_EQ(
                Count(report, "page " + std::to_string(spread - 1) + ": " + id + " item-size"), 1)
                << id << "\n"
                << report;
            EXPECT_EQ(Count(report, ": " + std::string(id) + " item-size"), 1) << id;
        }
    }
}

}  // namespace
