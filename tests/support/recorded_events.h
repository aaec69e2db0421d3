#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What a service was sent, from a data folder's events.jsonl: for each event whose name starts
/// with `prefix`, the name, a blank and the parameters, as in `merged {"tier":2}`.
std::vector<std::string> RecordedEvents(const std::filesystem::path& dataFolder,
                                        const std::string& service, const std::string& prefix = {});

/// Recorded events without their parameters.
std::vector<std::string> EventNames(std::vector<std::string> events);
