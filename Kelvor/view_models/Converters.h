#pragma once

// All the value converters; Converters.cpp implements them.

#include "Kelvor/view_models/BooleanToNullableConverter.h"
#include "Kelvor/view_models/BooleanToVisibilityConverter.h"
#include "Kelvor/view_models/DataFileTypeToLevelVisibilityConverter.h"
#include "Kelvor/view_models/DataFileTypeToTextColorConverter.h"
#include "Kelvor/view_models/DataFileTypeToTextConverter.h"
#include "Kelvor/view_models/DoubleToGridLengthConverter.h"
#include "Kelvor/view_models/DoubleToStringConverter.h"
#include "Kelvor/view_models/IntToDoubleConverter.h"
#include "Kelvor/view_models/IntegrationTargetToCompoundNameConverter.h"
#include "Kelvor/view_models/IntegrationTargetsToCompoundNamesConverter.h"
#include "Kelvor/view_models/NullableBoolToBoolConverter.h"
