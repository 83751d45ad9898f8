#include "runner/NearestNames.h"

#include <algorithm>
#include <utility>

namespace vlhost {

std::u32string LettersOf(const std::string& text)
{
    std::u32string letters;
    letters.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0u) == 0x80u && !letters.empty()) {
            letters.back() = (letters.back() << 6) | (byte & 0x3Fu);
        } else {
            letters.push_back(byte);
        }
    }
    return letters;
}

NearestNames::NearestNames(std::string word)
    : mWord(LettersOf(word)), mLimit(std::max<std::size_t>(2, mWord.size() / 3))
{}

// Case is not counted in the letters of ASCII.
static bool sameLetter(char32_t a, char32_t b)
{
    const auto lower = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; };
    return lower(a) == lower(b);
}

std::size_t NearestNames::EditsWithin(const std::string& candidateText, std::size_t limit)
{
    // A letter takes one to four bytes: a candidate of too few or too many bytes for the
    // letters allowed is passed over undecoded.
    if (candidateText.size() + limit < mWord.size() ||
        candidateText.size() > 4 * (mWord.size() + limit)) {
        return limit + 1;
    }
    mCandidate = LettersOf(candidateText);
    const std::u32string& candidate = mCandidate;
    const std::size_t longer = std::max(mWord.size(), candidate.size());
    const std::size_t shorter = std::min(mWord.size(), candidate.size());
    if (longer - shorter > limit) {
        return limit + 1;
    }
    // One row of the edit table at a time; a row whose every cell is past the limit ends the
    // comparison, as no cell below it can come back under.
    mRow.resize(candidate.size() + 1);
    for (std::size_t j = 0; j <= candidate.size(); ++j) {
        mRow[j] = j;
    }
    for (std::size_t i = 1; i <= mWord.size(); ++i) {
        std::size_t diagonal = mRow[0];
        mRow[0] = i;
        std::size_t smallest = mRow[0];
        for (std::size_t j = 1; j <= candidate.size(); ++j) {
            const std::size_t above = mRow[j];
            mRow[j] = std::min({mRow[j] + 1, mRow[j - 1] + 1,
                                diagonal + (sameLetter(mWord[i - 1], candidate[j - 1]) ? 0 : 1)});
            diagonal = above;
            smallest = std::min(smallest, mRow[j]);
        }
        mCellsWorked += candidate.size();
        if (smallest > limit) {
            return limit + 1;
        }
    }
    return std::min(mRow[candidate.size()], limit + 1);
}

void NearestNames::Offer(const std::string& candidate)
{
    if (mWord.empty()) {
        return;
    }
    const std::size_t edits = EditsWithin(candidate, mLimit);
    if (edits > mLimit) {
        return;
    }
    const auto before = [](const Near& a, const Near& b) {
        return a.mEdits != b.mEdits ? a.mEdits < b.mEdits : a.mName < b.mName;
    };
    Near offered{edits, candidate};
    const auto end = mKept.begin() + static_cast<std::ptrdiff_t>(mKeptCount);
    if (std::find_if(mKept.begin(), end,
                     [&](const Near& kept) { return kept.mName == candidate; }) != end) {
        return;
    }
    if (mKeptCount == kMaxKept) {
        if (!before(offered, mKept[kMaxKept - 1])) {
            return;
        }
        --mKeptCount;
    }
    mKept[mKeptCount++] = std::move(offered);
    std::sort(mKept.begin(), mKept.begin() + static_cast<std::ptrdiff_t>(mKeptCount), before);
    if (edits == 0) {
        // A name in another case is the one meant: farther names are not suggested beside it.
        mLimit = 0;
        mKeptCount = static_cast<std::size_t>(
            std::count_if(mKept.begin(), mKept.begin() + static_cast<std::ptrdiff_t>(mKeptCount),
                          [](const Near& kept) { return kept.mEdits == 0; }));
    } else if (mKeptCount == kMaxKept) {
        mLimit = mKept[kMaxKept - 1].mEdits;
    }
}

std::vector<std::string> NearestNames::Nearest() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < mKeptCount; ++i) {
        names.push_back(mKept[i].mName);
    }
    return names;
}

std::vector<std::string> NearestWords(const std::string& word,
                                      const std::vector<std::string>& candidates)
{
    NearestNames nearest(word);
    for (const std::string& candidate : candidates) {
        nearest.Offer(candidate);
    }
    return nearest.Nearest();
}

}  // namespace vlhost
