// The section optimiser's messages to the user (Japanese): why no rows meet the limits.
#pragma once

#include <optional>
#include <string>

#include "engine/member_checks.h"

namespace tavro {

// Levels are named as the sheets name them: level k is the floor on top of story k ("k+1"),
// level n the roof ("R").
std::string NoGirderCarriesMomentMessage(int level, int storyCount);
std::string NoColumnCarriesMomentMessage(int story);
// best: the greatest reciprocal drift angle the catalogue reaches at that story.
std::string DriftOutOfReachMessage(int story, double best, double driftLimit);
// joint k is the joint on top of story k; suggestBcr when the columns are STKR400.
std::string StrengthOutOfReachMessage(int joint, double best, double strengthLimit, bool suggestBcr);
std::string CombinationOutOfReachMessage(double driftLimit, double strengthLimit, bool suggestBcr);
// worst: the story whose stiffness ratio is least in the lightest design that meets the rest.
std::string StiffnessOutOfReachMessage(double stiffnessLimit, int worstStory, double worstRatio);
// girder: the girder of level `where` (else the column of story `where`) has no row that meets
// its member checks.
std::string MemberCheckOutOfReachMessage(int where, int storyCount, bool girder, double deflectionLimit,
                                         std::optional<WidthThicknessRank> minRank);
std::string StoryCountOutOfRangeMessage();

}  // namespace tavro
