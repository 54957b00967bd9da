#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"

// How the tool reaches a running sound runtime when it previews a target: over the network to a
// device at an IP address, or (PC and Public) through the runtime inside the tool. The preview-target
// text is what the tool bar shows next to its preview controls.

// A preview setting that connects to a device at an IP address ("0.0.0.0" until set). Base of the
// console and mobile preview settings.
class TwEmTargetPreviewSettingDefault : public TwEmTargetPreviewSettingBase {
public:
    TwEmTargetPreviewSettingDefault();
    TwEmTargetPreviewSettingDefault(const TwEmTargetPreviewSettingDefault& other);
    TwEmTargetPreviewSettingDefault& operator=(const TwEmTargetPreviewSettingDefault& other);
    ~TwEmTargetPreviewSettingDefault() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingDefault)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    // "Invalid IP (<address>)" for an address that begins with "0.0.0.0", else
    // "IP Address : <address>". The reference stays valid until the next call on this object.
    const std::string& GetPreviewTargetText() const override;
    virtual const std::string& GetIpAddress() const;
    virtual void SetIpAddress(std::string address);

private:
    std::string ipAddress_ = "0.0.0.0";
    mutable std::string previewTargetText_;
};

// The preview setting of the PC and Public targets, which can also use the runtime inside the tool
// (the default) and otherwise connect to 127.0.0.1 unless another address is set.
class TwEmTargetPreviewSettingInterior : public TwEmTargetPreviewSettingDefault {
public:
    // "Use Internal Previewer" while connected to the runtime inside the tool, else the address text.
    const std::string& GetPreviewTargetText() const override;

    const bool& GetIsConnectInteriorLibrary() const { return isConnectInteriorLibrary_; }
    void SetIsConnectInteriorLibrary(bool value) { isConnectInteriorLibrary_ = value; }

protected:
    TwEmTargetPreviewSettingInterior();
    TwEmTargetPreviewSettingInterior(const TwEmTargetPreviewSettingInterior& other);
    TwEmTargetPreviewSettingInterior& operator=(const TwEmTargetPreviewSettingInterior& other);
    ~TwEmTargetPreviewSettingInterior() override;

private:
    bool isConnectInteriorLibrary_ = true;
    mutable std::string internalPreviewerText_;
};

class TwEmTargetPreviewSettingPc : public TwEmTargetPreviewSettingInterior {
public:
    TwEmTargetPreviewSettingPc();
    TwEmTargetPreviewSettingPc(const TwEmTargetPreviewSettingPc& other);
    TwEmTargetPreviewSettingPc& operator=(const TwEmTargetPreviewSettingPc& other);
    ~TwEmTargetPreviewSettingPc() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingPc)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES
};

class TwEmTargetPreviewSettingPublic : public TwEmTargetPreviewSettingInterior {
public:
    TwEmTargetPreviewSettingPublic();
    TwEmTargetPreviewSettingPublic(const TwEmTargetPreviewSettingPublic& other);
    TwEmTargetPreviewSettingPublic& operator=(const TwEmTargetPreviewSettingPublic& other);
    ~TwEmTargetPreviewSettingPublic() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetPreviewSettingPublic)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES
};
