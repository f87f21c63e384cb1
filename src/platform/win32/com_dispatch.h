// Late-bound COM for the outside speech paths: an object made from its ProgID and called by name
// through IDispatch, so that no header or type library of the object's maker is needed.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

// COM on this thread for as long as the object lives (balanced only when it started it here).
class ComApartment {
public:
    ComApartment() = default;
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    // False when COM cannot be used on this thread at all.
    bool enter();

private:
    bool entered = false;
    bool mine = false;
};

// One object reached through IDispatch.
class Dispatch {
public:
    Dispatch() = default;
    ~Dispatch() { release(); }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

    // Creates the object registered under `progid` (in process or as a local server).
    HRESULT create(const std::wstring& progid);
    bool created() const { return object != nullptr; }
    HRESULT lookup(const wchar_t* name, DISPID& id);
    // Calls a method; `arguments` in their natural order (first argument first).
    HRESULT call(DISPID id, std::vector<VARIANT>& arguments, std::string& failure);
    HRESULT put(DISPID id, VARIANT value, std::string& failure);
    void release();

private:
    IDispatch* object = nullptr;
    HRESULT invoke(DISPID id, WORD kind, DISPPARAMS& parameters, std::string& failure);
};

// The system's description of a COM failure, or its hexadecimal code where the system has none.
std::string describefailure(HRESULT result);
// UTF-8 text as a wide string (malformed bytes become U+FFFD first).
std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& text);
// Variants that own nothing but a BSTR; the caller clears them with VariantClear.
VARIANT textvariant(const std::string& text);
VARIANT numbervariant(long value);
