#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"

// Parameter palette and the parameter objects it gathers: each parameter object names one kind of
// player parameter, carries an enable flag and holds the value of its kind. The build turns each
// into a command of the built data.
// Threads: objects belong to the thread that edits the tree (no locks).

// The palette; its children are parameter objects. No members of its own.
class TwEmParamPallet : public TwEmBase {
public:
    TwEmParamPallet();
    TwEmParamPallet(const TwEmParamPallet& other);
    TwEmParamPallet& operator=(const TwEmParamPallet& other);
    ~TwEmParamPallet() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamPallet)
    VYR_EM_CLASS_PREDICATES
};

// Base of the parameter objects: kind and enable flag.
class TwEmParamBase : public TwEmBase {
public:
    enum class ParamType : int32_t {
        None = 0,
        DeviceSend0 = 1,
        DeviceSend1 = 2,
        DeviceSend2 = 3,
        PlayerFader = 4,
        FrontBypass = 5,
        OutputOskelRackId = 6,
        ObjectBasedAudioSoundRendererType = 7,
        NativeSoundRendererType = 8,
    };

    // Kind None, disabled.
    TwEmParamBase();
    TwEmParamBase(const TwEmParamBase& other);
    TwEmParamBase& operator=(const TwEmParamBase& other);
    ~TwEmParamBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamBase)
    VYR_EM_CLASS_PREDICATES

    virtual const ParamType& GetParamType() const;
    virtual void SetParamType(ParamType type);
    virtual const bool& GetParamEnableFlag() const;
    virtual void SetParamEnableFlag(bool enable);

private:
    ParamType paramType_ = ParamType::None;
    bool paramEnableFlag_ = false;
};

// A plain value between 0 and 1 (kind None).
class TwEmParam : public TwEmParamBase {
public:
    // Value 1.0.
    TwEmParam();
    TwEmParam(const TwEmParam& other);
    TwEmParam& operator=(const TwEmParam& other);
    ~TwEmParam() override;

    VYR_EM_CLASS_IDENTITY(TwEmParam)
    VYR_EM_CLASS_PREDICATES

    const float& GetParamValue() const { return paramValue_; }
    void SetParamValue(float value) { paramValue_ = value; }

private:
    float paramValue_ = 1.0f;
};

// The player fader on/off state (kind PlayerFader, enabled from the start).
class TwEmParamPlayerFader : public TwEmParamBase {
public:
    TwEmParamPlayerFader();
    TwEmParamPlayerFader(const TwEmParamPlayerFader& other);
    TwEmParamPlayerFader& operator=(const TwEmParamPlayerFader& other);
    ~TwEmParamPlayerFader() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamPlayerFader)
    VYR_EM_CLASS_PREDICATES

    // "FaderStatue" (the stored key keeps this spelling).
    const bool& GetFaderStatue() const { return faderStatue_; }
    void SetFaderStatue(bool on) { faderStatue_ = on; }

private:
    bool faderStatue_ = true;
};

// The output rack number (kind OutputOskelRackId).
class TwEmParamOutputOskelRackNum : public TwEmParamBase {
public:
    TwEmParamOutputOskelRackNum();
    TwEmParamOutputOskelRackNum(const TwEmParamOutputOskelRackNum& other);
    TwEmParamOutputOskelRackNum& operator=(const TwEmParamOutputOskelRackNum& other);
    ~TwEmParamOutputOskelRackNum() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamOutputOskelRackNum)
    VYR_EM_CLASS_PREDICATES

    const int32_t& GetRackId() const { return rackId_; }
    void SetRackId(int32_t id) { rackId_ = id; }

private:
    int32_t rackId_ = 0;
};

// Base of the sound renderer type parameters (kind None here).
class TwEmParamSoundRendererBase : public TwEmParamBase {
public:
    enum class RendererType : int32_t {
        None = 0,
        OSKEL = 1,
        ObjectBasedAudio = 2,
        Native = 3,
    };

    // Renderer OSKEL.
    TwEmParamSoundRendererBase();
    TwEmParamSoundRendererBase(const TwEmParamSoundRendererBase& other);
    TwEmParamSoundRendererBase& operator=(const TwEmParamSoundRendererBase& other);
    ~TwEmParamSoundRendererBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamSoundRendererBase)
    VYR_EM_CLASS_PREDICATES

    virtual const RendererType& GetSoundRenderType() const;
    virtual void SetSoundRenderType(RendererType type);

private:
    RendererType soundRenderType_ = RendererType::OSKEL;
};

// Renderer type of object-based audio (kind ObjectBasedAudioSoundRendererType).
class TwEmParamSoundRenderer : public TwEmParamSoundRendererBase {
public:
    TwEmParamSoundRenderer();
    TwEmParamSoundRenderer(const TwEmParamSoundRenderer& other);
    TwEmParamSoundRenderer& operator=(const TwEmParamSoundRenderer& other);
    ~TwEmParamSoundRenderer() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamSoundRenderer)
};

// Native renderer type (kind NativeSoundRendererType).
class TwEmParamNativeSoundRenderer : public TwEmParamSoundRendererBase {
public:
    TwEmParamNativeSoundRenderer();
    TwEmParamNativeSoundRenderer(const TwEmParamNativeSoundRenderer& other);
    TwEmParamNativeSoundRenderer& operator=(const TwEmParamNativeSoundRenderer& other);
    ~TwEmParamNativeSoundRenderer() override;

    VYR_EM_CLASS_IDENTITY(TwEmParamNativeSoundRenderer)
};
