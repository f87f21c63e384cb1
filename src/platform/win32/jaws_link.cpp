// Speech channel 3 on the JAWS screen reader's automation object, late bound from its ProgID.
// Of ScreenReader it implements: open (creates the object and finds "SayString"; true when JAWS
// answers), say (SayString with the text and 0, so that JAWS does not flush its own speech first;
// the empty text is passed on like any other). Not implemented: noticing a JAWS that starts or
// stops later (the link is made once, at start-up). Nothing from the screen reader's maker is
// used: the names are found at run time.
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/win32_parts.h"
#include "platform/win32/com_dispatch.h"

namespace {

class JawsLink : public ScreenReader {
public:
    explicit JawsLink(std::wstring progid) : progid(std::move(progid)) {}

    bool open() override {
        if (jaws.created()) return true;
        if (!apartment.enter()) return false;
        if (FAILED(jaws.create(progid)) || FAILED(jaws.lookup(L"SayString", sayid))) {
            jaws.release();
            return false;
        }
        return true;
    }

    bool say(const std::string& text, std::string& error) override {
        if (!jaws.created()) {
            error = "not connected to the screen reader";
            return false;
        }
        std::vector<VARIANT> arguments{textvariant(text), numbervariant(0)};
        std::string failure;
        const HRESULT result = jaws.call(sayid, arguments, failure);
        for (VARIANT& argument : arguments) VariantClear(&argument);
        if (FAILED(result)) {
            error = "the screen reader did not take the text: " + failure;
            return false;
        }
        return true;
    }

private:
    std::wstring progid;
    ComApartment apartment;
    Dispatch jaws;
    DISPID sayid = DISPID_UNKNOWN;
};

}  // namespace

std::unique_ptr<ScreenReader> makejawslink(const std::wstring& progid) { return std::make_unique<JawsLink>(progid); }
