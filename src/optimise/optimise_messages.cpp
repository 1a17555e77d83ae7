// Texts of the section optimiser's messages; best values are shown rounded down, so that a
// value short of the limit never prints as the limit.
#include "optimise/optimise_messages.h"

#include <cmath>
#include <cstdio>

namespace tavro {
namespace {

// Begins with a full stop, so it is appended straight after a message's closing words.
constexpr const char* kBcrHint = "。柱を BCR295 にすると柱の耐力が上がります";

std::string Number(const char* format, double v)
{
    char text[64];
    // snprintf truncates anything past the 64-byte buffer instead of overrunning it.
    std::snprintf(text, sizeof text, format, v);
    return text;
}

std::string Floored(double v, int decimals)
{
    // The 1e-9 absorbs products that land just under an integer: 0.29 * 100 is 28.999999999999996
    // in double, which floors to 29 and prints 0.29, while 1.496 floors to 1.49, never 1.50; any
    // nonzero decimals prints two places.
    const double scale = std::pow(10.0, decimals);
    return Number(decimals == 0 ? "%.0f" : "%.2f", std::floor(v * scale + 1e-9) / scale);
}

// %g drops trailing zeros, so 200 prints as 200 and 1.5 as 1.5.
std::string Limit(double v) { return Number("%g", v); }

// With n = 3, level 1 is "2" and level 3 is "R".
std::string LevelName(int level, int n) { return level == n ? std::string("R") : std::to_string(level + 1); }

}  // namespace

std::string NoGirderCarriesMomentMessage(int level, int storyCount)
{
    return LevelName(level, storyCount) + "階床の大梁は最大の断面でも設計用曲げモーメントを負担できません";
}

std::string NoColumnCarriesMomentMessage(int story)
{
    return std::to_string(story) + "階の柱は最大の断面でも設計用曲げモーメントを負担できません";
}

std::string DriftOutOfReachMessage(int story, double best, double driftLimit)
{
    return std::to_string(story) + "階の層間変形角は最大の断面でも 1/" + Floored(best, 0) + " で、1/" + Limit(driftLimit) +
           " に届きません";
}

std::string StrengthOutOfReachMessage(int joint, double best, double strengthLimit, bool suggestBcr)
{
    // ExplainInfeasible passes joints 1..n-1 only, so the roof name is never needed here.
    return std::to_string(joint + 1) + "階床の柱梁耐力比は最大の柱でも " + Floored(best, 2) + " で、" + Limit(strengthLimit) +
           " に届きません" + (suggestBcr ? kBcrHint : "");
}

std::string CombinationOutOfReachMessage(double driftLimit, double strengthLimit, bool suggestBcr)
{
    return "層間変形角 1/" + Limit(driftLimit) + " 以下と柱梁耐力比 " + Limit(strengthLimit) +
           " 以上を、柱を上の階ほど大きくしない組合せでは同時に満たせません" + (suggestBcr ? kBcrHint : "");
}

std::string StiffnessOutOfReachMessage(double stiffnessLimit, int worstStory, double worstRatio)
{
    return "剛性率 " + Limit(stiffnessLimit) + " 以上を全ての階で満たす断面の組合せがありません（変形角と耐力比を満たす最も軽い断面では " +
           std::to_string(worstStory) + "階の剛性率が " + Floored(worstRatio, 2) + "）";
}

std::string MemberCheckOutOfReachMessage(int where, int storyCount, bool girder, double deflectionLimit,
                                         std::optional<WidthThicknessRank> minRank)
{
    // Empty when no least rank is set, leaving the sentence without that clause.
    const std::string rank = minRank ? "、幅厚比 " + std::string(RankText(*minRank)) + " 以上" : std::string();
    if (girder) {
        return LevelName(where, storyCount) + "階床の大梁は、どの断面でもたわみ L/" + Limit(deflectionLimit) + " 以下" + rank +
               "を満たしません";
    }
    return std::to_string(where) + "階の柱は、どの断面でも軸力と曲げの検定（長期・短期）" + rank + "を満たしません";
}

std::string StoryCountOutOfRangeMessage() { return "階数が１～７ではありません"; }

}  // namespace tavro
