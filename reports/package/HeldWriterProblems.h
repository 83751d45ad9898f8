#pragma once

#include <functional>
#include <string>
#include <vector>

// While it lives, the problems the host reports (its file writer's "cannot write" among them) are
// held back, so that a package step writing into the package's scratch folder can say what went
// wrong once, naming the file the user asked for instead of the scratch file. When it goes, the
// problems still held are reported in order to whoever took them before. Without a current
// object model it holds nothing.
class HeldWriterProblems {
public:
    HeldWriterProblems();
    HeldWriterProblems(const HeldWriterProblems&) = delete;
    HeldWriterProblems& operator=(const HeldWriterProblems&) = delete;
    ~HeldWriterProblems();

    // The system's reason of the writer's last "cannot write \"PATH\": REASON" about `path`,
    // taking those problems out of the held ones; empty when none was held.
    std::string TakeReasonOfWriting(const std::string& path);

private:
    std::function<void(std::string)> mPrevious;
    bool mHolding = false;
    std::vector<std::string> mHeld;
};
