#pragma once
// The asset store reading the stored assets afresh for each test, and forgetting them after, so
// no cached model, picture or sound passes from one test to the next.
#include "scene/asset_store.h"

#include <gtest/gtest.h>

class StoredAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetStore::Forget();
        AssetStore::SetResourceFolder(QUORVEL_ASSETS_DIR);
    }
    void TearDown() override { AssetStore::Forget(); }
};
