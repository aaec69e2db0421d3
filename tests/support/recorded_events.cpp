/*
 * Reads an event log that holds one JSON object per line and turns the matching entries into short
 * strings. A missing file gives no events, while a malformed line throws.
 */
#include "support/recorded_events.h"

#include <fstream>
#include <nlohmann/json.hpp>

std::vector<std::string> RecordedEvents(const std::filesystem::path& dataFolder,
                                        const std::string& service, const std::string& prefix) {
  std::vector<std::string> events;
  std::ifstream file(dataFolder / "events.jsonl");
  for (std::string line; std::getline(file, line);) {
    // The ordered kind keeps the parameters as they stand in the file, so tests can compare whole
    // strings.
    const auto entry = nlohmann::ordered_json::parse(line);
    const auto name = entry.at("event").get<std::string>();
    if (entry.at("service") == service && name.starts_with(prefix)) {
      events.push_back(name + ' ' + entry.at("params").dump());
    }
  }
  return events;
}

std::vector<std::string> EventNames(std::vector<std::string> events) {
  // Cuts at the first blank, so each entry needs one: without it, erase throws.
  for (std::string& event : events) event.erase(event.find(' '));
  return events;
}
