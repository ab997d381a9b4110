#pragma once
// A clean engine per test: one base scene, a 60 fps clock, and nothing left behind.
#include <gtest/gtest.h>

#include "BareEngine.hpp"

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override { mb::test::StartBareEngine(); }
    void TearDown() override { mb::test::StopBareEngine(); }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Get().Frame(kStep);
    }
};
