#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Halvex::Analytics::Runtime::Commons {

/// An enumeration whose values are objects of `T`, each with a number and a name. They must live
/// as long as the program.
template <class T>
class EnumBaseType {
 public:
  EnumBaseType(const EnumBaseType&) = delete;
  EnumBaseType& operator=(const EnumBaseType&) = delete;

  /// In the order they were made.
  static std::span<const T* const> GetBaseValues() { return EnumValues(); }
  /// Null for a key that no value has.
  static const T* GetBaseByKey(int key) {
    for (const T* value : EnumValues()) {
      if (value->Key() == key) return value;
    }
    return nullptr;
  }

  int Key() const { return _key; }
  std::string_view ToString() const { return _value; }

 protected:
  EnumBaseType(const T* self, int key, std::string_view value) : _key(key), _value(value) {
    EnumValues().push_back(self);
  }

 private:
  static std::vector<const T*>& EnumValues() {
    static std::vector<const T*> values;
    return values;
  }

  int _key;
  std::string_view _value;
};

/// How the player came by something.
class Obtain : public EnumBaseType<Obtain> {
 public:
  static const Obtain Unknown, IAP, VideoRewarded, InGame, BattlePass, DailyGift;

  static std::span<const Obtain* const> GetValues() { return GetBaseValues(); }
  static const Obtain* GetByKey(int key) { return GetBaseByKey(key); }

 private:
  Obtain(int key, std::string_view value) : EnumBaseType(this, key, value) {}
};

inline const Obtain Obtain::Unknown{0, "Unknown"};
inline const Obtain Obtain::IAP{1, "IAP"};
inline const Obtain Obtain::VideoRewarded{2, "VideoRewarded"};
inline const Obtain Obtain::InGame{3, "InGame"};
inline const Obtain Obtain::BattlePass{4, "BattlePass"};
inline const Obtain Obtain::DailyGift{5, "DailyGift"};

}  // namespace Halvex::Analytics::Runtime::Commons
