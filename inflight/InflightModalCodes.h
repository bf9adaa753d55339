#pragma once
// The notifications that open and close the cockpit's windows over the
// pages (the nearest, direct-to and information windows) and that move the
// GPS and traffic banner.

namespace inflight {

constexpr int kDirectToPoint = 680;
constexpr int kBannerWanted = 683;
constexpr int kOpenInformation = 687;
constexpr int kOpenGpsStatus = 675;
constexpr int kOpenWeatherStatus = 676;
constexpr int kOpenTrafficView = 692;
constexpr int kSelectSid = 699;
constexpr int kSelectStar = 700;
constexpr int kProcedureChosen = 701;
constexpr int kPlatePageFromModal = 685;

}  // namespace inflight
