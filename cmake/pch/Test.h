// Added to pch/Standard.h for the test programs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
