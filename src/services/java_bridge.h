#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, int, std::string, JavaObjectPtr>;

class JavaObject {
 public:
  virtual ~JavaObject() = default;

  /// Throws for a method that the class does not have.
  virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) = 0;
};

/// A second base of components that the Java side calls back.
class JavaMessageReceiver {
 public:
  /// False when it has no method of that name.
  virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;

 protected:
  ~JavaMessageReceiver() = default;
};

/// The way to Android's Java libraries; other platforms provide none.
class JavaBridge {
 public:
  /// The class that hosts the game, and its static field with the activity.
  static constexpr std::string_view kPlayerClass = "com.kx.quorvane.Player";
  static constexpr std::string_view kActivityField = "currentActivity";

  virtual ~JavaBridge() = default;

  // Both throw for an unknown name.
  virtual JavaObjectPtr Create(std::string_view className) = 0;
  virtual JavaValue GetStaticField(std::string_view className, std::string_view field) = 0;

  /// For the Java side, on the main thread: calls `method` of the receiver on the node of that
  /// name, or logs a warning.
  static void SendMessage(std::string_view nodeName, std::string_view method,
                          const std::string& text);
};

}  // namespace services
