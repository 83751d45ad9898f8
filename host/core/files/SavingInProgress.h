#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

// A save in progress, kept where a signal handler can reach it: while it lives, its target
// (and the temporary file of a whole-file write) are in a fixed table of the process, so that a
// signal that ends the process can remove the temporary file and say which file is not saved
// with async-signal-safe calls only. A save whose paths do not fit the table, or that finds the
// table full, is simply not kept: its temporary file is left to the next write of the path.
class SavingInProgress {
public:
    // A save of `target` whose content is still being made (a document serialised, a PDF
    // drawn): nothing of it is on the disk yet, but an interruption now leaves `target` not
    // saved, and says so.
    explicit SavingInProgress(const std::string& target);
    // A whole-file write of `target` whose temporary file `temporary` has just been made: an
    // interruption removes it and says `target` is not saved. Make the file and this object
    // with the interruptions held (InterruptionsHeld), so that no signal comes between.
    SavingInProgress(const std::string& target, const std::string& temporary);
    ~SavingInProgress();
    SavingInProgress(const SavingInProgress&) = delete;
    SavingInProgress& operator=(const SavingInProgress&) = delete;

    // The temporary file has been renamed over the target: the target is saved, and neither
    // this write nor a save of the same target that holds it is named by an interruption any
    // more. Call it with the interruptions held since before the rename.
    void NoteSaved();

    // For a signal handler, async-signal-safe: removes the temporary file of every write in
    // progress and writes "vlhost: \"TARGET\" is not saved: interrupted while it was written"
    // once for each target not saved to `reportDescriptor` (the target as shown, see ShownAs).
    // A temporary file that is gone already was renamed into place by a write on another
    // thread that had not noted it yet: its target is saved, and not named. The saves are not
    // kept any more.
    // `why` ends each line in place of "interrupted while it was written".
    static void AbandonAll(int reportDescriptor, const char* why = nullptr);

    // The table's size, and the memory to keep it in instead of this process's own: that many
    // bytes, zeroed, such as a mapping shared with a parent process that abandons the saves
    // itself when this one is gone (killed outright). Call it before any save begins.
    static std::size_t GetTableBytes();
    static void KeepTableAt(void* memory);

    // The targets (as shown) of the saves an exception ended before they were saved (an
    // allocation that failed, say), each once; they are forgotten then. The temporary files of those writes are gone already.
    static std::vector<std::string> TakeAbandoned();

    // While it lives, the saves begun in this process are named as `shownPath` when
    // interrupted: the files of a package made in a folder of its own before they go into the
    // archive are named as the archive the user asked for.
    class ShownAs {
    public:
        explicit ShownAs(const std::string& shownPath);
        ~ShownAs();
        ShownAs(const ShownAs&) = delete;
        ShownAs& operator=(const ShownAs&) = delete;

    private:
        std::string mBefore;
    };

private:
    void Keep(const std::string& target, const std::string& temporary);

    int mSlot = -1;
    // The exceptions under way when it began: more when it goes, and one ended the save.
    int mUncaughtExceptions = 0;
};

}  // namespace host
