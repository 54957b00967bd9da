// Test helper: records every report that reaches the user error callback, formatted with its
// parameters, so tests can assert the exact texts a module reports.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "runtime/base/VyrErr.h"

class ErrorCapture {
public:
    static void Install() {
        Clear();
        vyrErr_SuppressWarnings(0);
        vyrErr_SetMonitorHook(nullptr);
        vyrErr_SetCallback(&ErrorCapture::Callback);
        vyrErr_ResetNumErrors(VYRERR_LEVEL_ERROR);
        vyrErr_ResetNumErrors(VYRERR_LEVEL_WARNING);
    }
    static void Uninstall() {
        vyrErr_SetCallback(nullptr);
        vyrErr_SetMonitorHook(nullptr);
        vyrErr_SuppressWarnings(0);
    }
    static void Callback(const char* message, uint32_t upper, uint32_t lower, void*) {
        std::lock_guard<std::mutex> guard(Mutex());
        Messages().push_back(vyrErr_ConvertIdToMessage(message, upper, lower));
    }
    static std::vector<std::string> Take() {
        std::lock_guard<std::mutex> guard(Mutex());
        std::vector<std::string> out;
        out.swap(Messages());
        return out;
    }
    static void Clear() { Take(); }
    static bool Contains(const std::string& text) {
        std::lock_guard<std::mutex> guard(Mutex());
        for (const std::string& m : Messages()) {
            if (m == text) {
                return true;
            }
        }
        return false;
    }

private:
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> messages;
        return messages;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
};

/// A fixture that captures reports for the duration of each test.
class CapturingTest : public ::testing::Test {
protected:
    void SetUp() override { ErrorCapture::Install(); }
    void TearDown() override { ErrorCapture::Uninstall(); }
};
