// Base of the end-to-end tests: a driver per test and the shared helpers; everything a test
// starts is a member or a local object, so it is stopped when the test ends, failed or not.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

#include "harness/Desktop.h"
#include "harness/Driver.h"
#include "harness/Process.h"
#include "harness/Session.h"
#include "harness/Tintwell.h"
#include "harness/Wait.h"

class TE2ETest : public ::testing::Test {
 protected:
  // A test that was killed (timeout) cannot stop what it started; its Tintwell would pass for
  // a running instance in every later test.
  void SetUp() override {
    std::set<long long> leftovers;
    for (const TWindowInfo& window : FDriver.Windows(TTintwell::kWindowClass, TTintwell::kTitle))
      leftovers.insert(window.Pid);
    for (long long pid : leftovers) {
      ADD_FAILURE() << "a Tintwell of an earlier test still runs (Windows pid " << pid << "); ending it";
      FDriver.Call({"terminate", std::to_string(pid), "5000"});
    }
  }

  // What the screen showed when the test failed, kept in the session's work folder.
  void TearDown() override {
    if (!HasFailure()) return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
      if (c == '/') c = '_';
    std::string path = TSession::Get().WorkDir() + "/failed-" + name + ".png";
    try {
      RunCommand({"import", "-window", "root", path}, std::chrono::seconds(20));
      std::cout << "screen at the failure: " << path << "\n";
    } catch (const std::exception&) {
    }
  }

  TDriver FDriver;
};
