// Late-bound COM for the outside speech paths: making an object from its ProgID and calling it by name.
#include "platform/win32/com_dispatch.h"

#include <objbase.h>
#include <oleauto.h>

#include <algorithm>
#include <cstdio>

#include "platform/utf8text.h"

// CoUninitialize runs for S_FALSE as well as S_OK, since both raise the thread's COM count. It
// must run on the thread that called enter, after the objects made there are released.
ComApartment::~ComApartment() {
    if (mine) CoUninitialize();
}

// Repeated calls return early, so one ComApartment adds at most one count for the destructor to
// take back. After a failure nothing is remembered and a later call tries again.
bool ComApartment::enter() {
    if (entered) return true;
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE: already ours on this thread, counted again; a thread that chose the other model
    // can still make objects.
    if (result == S_OK || result == S_FALSE) mine = true;
    else if (result != RPC_E_CHANGED_MODE) return false;
    entered = true;
    return true;
}

// The old object goes first, so a failed create leaves none behind and created() is false.
HRESULT Dispatch::create(const std::wstring& progid) {
    release();
    CLSID clsid;
    HRESULT result = CLSIDFromProgID(progid.c_str(), &clsid);
    if (FAILED(result)) return result;
    void* made = nullptr;
    result = CoCreateInstance(clsid, nullptr, CLSCTX_SERVER, IID_IDispatch, &made);
    if (FAILED(result)) return result;
    if (!made) return E_NOINTERFACE;
    object = static_cast<IDispatch*>(made);
    return S_OK;
}

// The id belongs to the object now held; look names up again after another create. The cast only
// fits the COM signature, which reads the name without changing it.
HRESULT Dispatch::lookup(const wchar_t* name, DISPID& id) {
    if (!object) return E_POINTER;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    return object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
}

// The reversed copies are shallow: arguments (text, 1) travel as {1, text}, sharing the caller's
// BSTR, so only the caller's vector may be cleared.
HRESULT Dispatch::call(DISPID id, std::vector<VARIANT>& arguments, std::string& failure) {
    // IDispatch takes the arguments last first.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    return invoke(id, DISPATCH_METHOD, parameters, failure);
}

HRESULT Dispatch::put(DISPID id, VARIANT value, std::string& failure) {
    // IDispatch expects the new value of a property as a named argument with this special id;
    // hence the counts of one argument and one named argument below.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{&value, &named, 1, 1};
    return invoke(id, DISPATCH_PROPERTYPUT, parameters, failure);
}

// On success `failure` is left untouched, so callers go by the HRESULT, not by the text.
HRESULT Dispatch::invoke(DISPID id, WORD kind, DISPPARAMS& parameters, std::string& failure) {
    if (!object) {
        failure = "the object was not created";
        return E_POINTER;
    }
    VARIANT answer;
    VariantInit(&answer);
    EXCEPINFO exception{};
    UINT wrong = 0;
    const HRESULT result =
        object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &answer, &exception, &wrong);
    // The return value is dropped, but clearing it frees any string or object it carries.
    VariantClear(&answer);
    // A server may put off filling in its error texts until asked, so this comes before the
    // description is read.
    if (result == DISP_E_EXCEPTION && exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    if (FAILED(result)) {
        // The object's own words for its failure where it gave any.
        if (result == DISP_E_EXCEPTION && exception.bstrDescription && *exception.bstrDescription)
            failure = narrow(exception.bstrDescription);
        else if (result == DISP_E_EXCEPTION && FAILED(exception.scode))
            failure = describefailure(exception.scode);
        else
            failure = describefailure(result);
    }
    // Invoke hands these strings to its caller. They are null when no exception was filled in, and
    // SysFreeString ignores null.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return result;
}

void Dispatch::release() {
    if (object) object->Release();
    object = nullptr;
}

std::string describefailure(HRESULT result) {
    wchar_t* text = nullptr;
    // The system allocates the buffer, hence the pointer's address in place of a buffer and the
    // LocalFree. Inserts such as %1 stay as they are, as no arguments are passed.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring described = length && text ? std::wstring(text, length) : std::wstring();
    LocalFree(text);
    // One line in the debug log: no trailing line break or blanks.
    while (!described.empty() && (described.back() == L'\n' || described.back() == L'\r' || described.back() == L' '))
        described.pop_back();
    std::replace(described.begin(), described.end(), L'\r', L' ');
    std::replace(described.begin(), described.end(), L'\n', L' ');
    // "0x", eight digits and the ending null take 11 of the 16 places.
    char code[16];
    std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
    if (described.empty()) return code;
    return narrow(described) + " (" + code + ")";
}

std::wstring widen(const std::string& text) {
    const std::string valid = validutf8(text);
    if (valid.empty()) return {};
    // With an explicit size the count has no ending null: the two bytes of "é" give length 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, valid.data(), static_cast<int>(valid.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, valid.data(), static_cast<int>(valid.size()), wide.data(), length);
    return wide;
}

std::string narrow(const std::wstring& text) {
    if (text.empty()) return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(std::max(length, 0)), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length, nullptr, nullptr);
    return out;
}

VARIANT textvariant(const std::string& text) {
    VARIANT v;
    VariantInit(&v);
    const std::wstring wide = widen(text);
    v.vt = VT_BSTR;
    // The length is passed, so a null character inside the text does not cut it short.
    v.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return v;
}

VARIANT numbervariant(long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}
