#pragma once

#include <array>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"

// Names the DSP buses that the eight extra bus sends of a sound use; index 0 defaults to the master
// bus, an empty name means no bus. Objects refer to a bus map through ITwEmBusMapReferenceObject. Base
// of the bus-map classes of the TRISK graphs, custom and old bus maps, which keep the sixteen
// accessors and the copy of the names.
class TwEmBusMap : public TwEmBase {
public:
    static constexpr unsigned kNameCount = 8;

    // "MasterOut" at index 0, seven empty names.
    TwEmBusMap();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmBusMap(const TwEmBusMap& other);
    TwEmBusMap& operator=(const TwEmBusMap& other);
    ~TwEmBusMap() override;

    VYR_EM_CLASS_IDENTITY(TwEmBusMap)
    // False only for the bus map that the project's user settings give new work units ("CurrentBusMap");
    // true for every other one and for a bus map outside a project. Main thread.
    bool CanDelete() const override;
    // May be copied and renamed; not moved.
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    // Getters answer the name of their index; setters move the text in.
    virtual const std::string& GetDspBusName0() const;
    virtual void SetDspBusName0(std::string name);
    virtual const std::string& GetDspBusName1() const;
    virtual void SetDspBusName1(std::string name);
    virtual const std::string& GetDspBusName2() const;
    virtual void SetDspBusName2(std::string name);
    virtual const std::string& GetDspBusName3() const;
    virtual void SetDspBusName3(std::string name);
    virtual const std::string& GetDspBusName4() const;
    virtual void SetDspBusName4(std::string name);
    virtual const std::string& GetDspBusName5() const;
    virtual void SetDspBusName5(std::string name);
    virtual const std::string& GetDspBusName6() const;
    virtual void SetDspBusName6(std::string name);
    virtual const std::string& GetDspBusName7() const;
    virtual void SetDspBusName7(std::string name);

    // "DspBusName0" … "DspBusName7" for 0 … 7; an empty text for any other index. Static text.
    static const char* GetBusNameFieldKey(unsigned index);
    // The name member stored under `key` ("DspBusName0" … "DspBusName7"). Throws a C-string exception
    // (empty text) for any other key.
    static std::string& FindBusNameField(TwEmBusMap& busMap, const std::string& key);
    // The name of index 0 … 7. Throws a C-string exception (empty text) for any other index.
    static const std::string& GetBusName(const TwEmBusMap& busMap, unsigned index);
    // Assigns the name of index 0 … 7; any other index is ignored.
    static void SetBusName(TwEmBusMap& busMap, unsigned index, std::string text);

private:
    std::array<std::string, kNameCount> names_;
};
