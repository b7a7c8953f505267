#include "joint/engine/documents.h"

#include <gtest/gtest.h>
