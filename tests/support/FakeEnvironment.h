#pragma once
// An environment of the given variables alone, for what reads the process environment
// through a lookup function. The map must outlive the lookup.

#include <functional>
#include <map>
#include <string>

namespace testing_support {

inline std::function<const char*(const char*)> FakeEnvironment(
    const std::map<std::string, std::string>& variables) {
  return [&variables](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  };
}

}  // namespace testing_support
