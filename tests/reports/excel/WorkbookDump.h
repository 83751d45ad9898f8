#pragma once

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

// The workbook at `path` as dump_workbook.py prints it (read back with openpyxl by the system's
// Python), or "cannot read: ..." with the script's exit status when it failed. The script is
// run with an argument vector, never through a shell.
inline std::string DumpWorkbook(const std::string& path)
{
    const char* sourceDir = std::getenv("VL_SOURCE_DIR");
    const std::string script = std::string(sourceDir != nullptr ? sourceDir : ".") +
                               "/tests/reports/excel/dump_workbook.py";
    int output[2];
    if (pipe(output) != 0) {
        return "cannot read: no pipe";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    std::string python = "/usr/bin/python3";
    std::string scriptArgument = script;
    std::string pathArgument = path;
    char* const arguments[] = {python.data(), scriptArgument.data(), pathArgument.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, python.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(output[0]);
    if (spawned != 0) {
        return "cannot read: cannot start " + python;
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "cannot read: status " + std::to_string(status);
    }
    return text;
}
