#include "object_model/classes/actions/TwEmActionQuarnBase.h"

using namespace Vyrco::Graphics;

TwEmActionQuarnBase::TwEmActionQuarnBase() {
    SetObjectColor(VyrColor(255, 0, 255, 0));
}

TwEmActionQuarnBase::TwEmActionQuarnBase(const TwEmActionQuarnBase& other) = default;
TwEmActionQuarnBase& TwEmActionQuarnBase::operator=(const TwEmActionQuarnBase& other) = default;
TwEmActionQuarnBase::~TwEmActionQuarnBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionQuarnBase, "QuarnAction")

TwEmActionQuarnStop::TwEmActionQuarnStop() {
    SetActionType(Actions::QuarnStop);
}

TwEmActionQuarnStop::TwEmActionQuarnStop(const TwEmActionQuarnStop& other) = default;
TwEmActionQuarnStop& TwEmActionQuarnStop::operator=(const TwEmActionQuarnStop& other) = default;
TwEmActionQuarnStop::~TwEmActionQuarnStop() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionQuarnStop, "QuarnStop")
