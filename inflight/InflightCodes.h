/*
 * Fixes the numbers by which the cockpit's pages and windows tell each other what happened or what
 * they want. The values differ from one another and from those in InflightModalCodes.h, which
 * shares the namespace, so a new code must be checked against both lists.
 */
#pragma once
// The application notifications the cockpit's pages and windows exchange.
// Codes the rest of the program shares are in NotifyCodes.h; these are the
// cockpit's own.

namespace inflight {

constexpr int kZoomOut = 540;
constexpr int kZoomIn = 541;
constexpr int kNearest = 538;
constexpr int kDirectTo = 539;
constexpr int kToggleActiveTile = 546;
constexpr int kConfigurePage = 547;
constexpr int kPlateSelectPage = 552;
constexpr int kPageLeaving = 559;
constexpr int kTileTypeChanged = 580;
constexpr int kSelectPage = 593;
constexpr int kToggleMaximised = 597;
constexpr int kMaximisedChanged = 598;
constexpr int kResetPages = 599;
constexpr int kRememberedPage = 628;
constexpr int kEditPoint = 629;
constexpr int kActiveFrame = 632;
constexpr int kShowPageAgain = 637;
constexpr int kSoftKeysRefresh = 644;
constexpr int kSoftKeyQuery = 645;
constexpr int kSoftKeyAnswer = 646;
constexpr int kCloseMenus = 648;
constexpr int kLeaveEdit = 649;
constexpr int kHoldObject = 651;
constexpr int kPlatePage = 653;
constexpr int kLeaveEditDeferred = 657;
constexpr int kWindowPressed = 658;
constexpr int kActiveWindowProbe = 659;
constexpr int kTileBuilt = 661;
constexpr int kChartSelectPage = 664;
constexpr int kChartSelectAgain = 668;
constexpr int kPlateSelectAgain = 669;
// On a page switch 671 has to come before 670: the page being left stores its waypoint in
// CInflightStatus, and the next page reads it from there.
constexpr int kPageShown = 670;
constexpr int kPageLeft = 671;
// The list is not in numeric order, so a gap between neighbours does not mean that a number is
// free.
constexpr int kNextInfoTab = 667;
constexpr int kToggleTileMenu = 672;
constexpr int kCloseTileMenu = 673;
constexpr int kPagesRelabelled = 678;
constexpr int kShowBar = 688;
constexpr int kHideBar = 689;
constexpr int kPlateSelectShown = 690;
constexpr int kRelayout = 691;
constexpr int kSettingsApplied = 679;
constexpr int kFrameFlag = 686;

}  // namespace inflight
