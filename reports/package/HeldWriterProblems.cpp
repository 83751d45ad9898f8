/*
 * Swaps the current object model's problem sink for one that appends to `mHeld`, and restores the
 * previous sink on destruction before reporting what is still held, in arrival order.
 * TakeReasonOfWriting removes matching problems in between.
 */
#include "reports/package/HeldWriterProblems.h"

#include "host/core/objectmodel/ObjectModel.h"

#include <utility>

HeldWriterProblems::HeldWriterProblems()
{
    host::ObjectModel* model = host::ObjectModel::Current();
    if (model == nullptr) {
        return;
    }
    mPrevious = model->GetProblemSink();
    mHolding = true;
    model->SetProblemSink([this](std::string problem) { mHeld.push_back(std::move(problem)); });
}

HeldWriterProblems::~HeldWriterProblems()
{
    host::ObjectModel* model = host::ObjectModel::Current();
    if (!mHolding || model == nullptr) {
        return;
    }
    // The sink is restored first, so the problems reported below reach it and not the lambda,
    // which would push them into the vector being walked.
    model->SetProblemSink(mPrevious);
    for (std::string& problem : mHeld) {
        model->ReportProblem(std::move(problem));
    }
}

std::string HeldWriterProblems::TakeReasonOfWriting(const std::string& path)
{
    const std::string prefix = "cannot write \"" + path + "\": ";
    std::string reason;
    std::vector<std::string> kept;
    for (std::string& problem : mHeld) {
        if (problem.rfind(prefix, 0) == 0) {
            // Later matches overwrite earlier ones, so the last reason wins.
            reason = problem.substr(prefix.size());
        } else {
            kept.push_back(std::move(problem));
        }
    }
    mHeld = std::move(kept);
    return reason;
}
