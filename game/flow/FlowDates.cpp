#include "game/flow/FlowDates.h"

#include "engine/prefs/PlayerPrefs.h"

namespace ze {

int FlowDates::Today() { return StampOf(DateTime::Now()); }

void FlowDates::SetOADate(std::string_view key, double oaDate) {
  PlayerPrefs::SetString(key, DateTime::OADateToText(oaDate));
}

double FlowDates::GetOADate(std::string_view key) { return DateTime::ParseOADateText(PlayerPrefs::GetString(key)); }

void FlowDates::SetMoment(std::string_view key, const DateTime& moment) {
  PlayerPrefs::SetString(key, moment.ToRoundTripText());
}

DateTime FlowDates::GetMoment(std::string_view key) {
  if (auto d = DateTime::ParseRoundTripText(PlayerPrefs::GetString(key))) return *d;
  return DateTime::Now();
}

}  // namespace ze
