// Stand-in COM servers for the tests of the Windows speech paths: a voice and a screen reader that
// answer through IDispatch and write every call they get to the file named by VANTREL_STANDIN_LOG,
// and a voice that answers no names. `regsvr32` registers them under the ProgIDs the game creates.
#include <windows.h>
#include <oaidl.h>
#include <oleauto.h>
#include <olectl.h>

#include <cstdio>
#include <string>

namespace {

// Selects which names a Standin answers and which calls it accepts; one class serves all three.
enum class Kind { voice, reader, mute };

// The same identifier is held twice: in binary for DllGetClassObject to compare, and as text for
// the registry keys. The two must agree, or the registry would name a class that this library does
// not answer for.
struct Class {
    Kind kind;
    CLSID clsid;
    const wchar_t* clsidtext;
    const wchar_t* progid;
};

// The order must match that of factories below, because DllGetClassObject uses one index for both.
const Class classes[] = {
    {Kind::voice, {0xee4fcbc1, 0x47a0, 0x4460, {0x9a, 0x6c, 0xf6, 0x72, 0x42, 0x1a, 0x2e, 0x75}},
     L"{EE4FCBC1-47A0-4460-9A6C-F672421A2E75}", L"SAPI.SpVoice"},
    {Kind::reader, {0xb259fd51, 0x5280, 0x4504, {0xa3, 0x74, 0x95, 0x79, 0xea, 0x8b, 0x2c, 0xc3}},
     L"{B259FD51-5280-4504-A374-9579EA8B2CC3}", L"FreedomSci.JawsApi"},
    {Kind::mute, {0x57dbb922, 0x9c14, 0x4903, {0xa7, 0xd2, 0xca, 0xdf, 0xae, 0x5b, 0xfd, 0x08}},
     L"{57DBB922-9C14-4903-A7D2-CADFAE5BFD08}", L"Vantrel.MuteVoice"},
};

// This library's own module, set by DllMain. DllRegisterServer needs it because a null module
// would yield the path of the running program instead.
HMODULE self = nullptr;

// Converts in two passes, the first only to measure. The length is passed explicitly, so no
// terminator is counted, and a length of zero gives an empty string.
std::string utf8(const wchar_t* text, size_t length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size : 0, '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), size, nullptr, nullptr);
    return out;
}

void record(const std::string& line) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", path, MAX_PATH);
    // Zero means the variable is unset or empty, and a length of MAX_PATH or more means the path
    // did not fit; in both cases nothing is recorded.
    if (length == 0 || length >= MAX_PATH) return;
    FILE* file = _wfopen(path, L"ab");
    if (!file) return;
    std::fputs((line + "\n").c_str(), file);
    std::fclose(file);
}

// An argument as text or number, whatever type the caller passed.
std::string text(const VARIANT& argument) {
    VARIANT copy;
    VariantInit(&copy);
    // The converted value goes into the copy, so the caller's argument stays as it was. An integer
    // 3 becomes "3"; a value with no text form is recorded as "?".
    if (FAILED(VariantChangeType(&copy, const_cast<VARIANT*>(&argument), 0, VT_BSTR))) return "?";
    std::string out = utf8(copy.bstrVal, SysStringLen(copy.bstrVal));
    VariantClear(&copy);
    return out;
}

class Standin : public IDispatch {
public:
    explicit Standin(Kind kind) : kind(kind) { record("Created"); }
    virtual ~Standin() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
    // The new count is kept in a local because the object, and its counter with it, is gone after
    // the delete.
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references);
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // Zero says there is no type information, so callers have to find the methods through
        // GetIDsOfNames.
        if (count) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        // As Wine's own voice does: created, but answering no name.
        if (kind == Kind::mute) return E_NOTIMPL;
        // Only a lone name is looked up; a request that also lists argument names is refused.
        if (count != 1) return DISP_E_UNKNOWNNAME;
        const wchar_t* first = kind == Kind::voice ? L"Speak" : L"SayString";
        const wchar_t* second = kind == Kind::voice ? L"Rate" : L"StopSpeech";
        // Case is ignored, as is usual for IDispatch names. The numbers 1 and 2 given here are the
        // ones Invoke tests for.
        if (_wcsicmp(names[0], first) == 0) ids[0] = 1;
        else if (_wcsicmp(names[0], second) == 0) ids[0] = 2;
        else return ids[0] = DISPID_UNKNOWN, DISP_E_UNKNOWNNAME;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                     EXCEPINFO* exception, UINT*) override {
        if (!parameters) return E_INVALIDARG;
        const UINT n = parameters->cArgs;
        VARIANT* args = parameters->rgvarg;  // last argument first
        if (kind == Kind::voice && id == 1 && (flags & DISPATCH_METHOD)) {
            if (n != 2) return DISP_E_BADPARAMCOUNT;
            // For Speak("Main menu.", 3), args[0] holds the 3 and args[1] the text. The call is
            // recorded before the refusal below, so a refused text shows in the log too.
            const std::string said = text(args[1]);
            record("Speak(" + said + ", " + text(args[0]) + ")");
            // A text that the stand-in refuses, for the failure path.
            if (said == "refuse this") return fail(exception, L"The stand-in voice refused the text.");
            // The result pointer is null when the caller wants no return value.
            if (result) VariantInit(result), result->vt = VT_I4, result->lVal = 1;
            return S_OK;
        }
        if (kind == Kind::voice && id == 2 && (flags & DISPATCH_PROPERTYPUT)) {
            // A property put carries its new value as one argument named DISPID_PROPERTYPUT; a put
            // without that name is turned down and not recorded.
            if (n != 1 || parameters->cNamedArgs != 1 || parameters->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
                return DISP_E_PARAMNOTOPTIONAL;
            record("Rate(" + text(args[0]) + ")");
            // Only a VT_I4 value changes the stored rate, though the line above records a value of
            // any type.
            rate = args[0].vt == VT_I4 ? args[0].lVal : rate;
            return S_OK;
        }
        if (kind == Kind::voice && id == 2 && (flags & DISPATCH_PROPERTYGET)) {
            if (result) VariantInit(result), result->vt = VT_I4, result->lVal = rate;
            return S_OK;
        }
        if (kind == Kind::reader && id == 1 && (flags & DISPATCH_METHOD)) {
            if (n != 2) return DISP_E_BADPARAMCOUNT;
            record("SayString(" + text(args[1]) + ", " + text(args[0]) + ")");
            // VARIANT_TRUE is -1, the true value that Automation callers expect in a VT_BOOL.
            if (result) VariantInit(result), result->vt = VT_BOOL, result->boolVal = VARIANT_TRUE;
            return S_OK;
        }
        if (kind == Kind::reader && id == 2 && (flags & DISPATCH_METHOD)) {
            record("StopSpeech()");
            return S_OK;
        }
        // Reached for an unknown id, for a known id with the wrong kind of call, and for every
        // call to the mute voice.
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    Kind kind;
    // Starts at one for the creator, whose reference CreateInstance gives back.
    LONG references = 1;
    long rate = 0;

    // DISP_E_EXCEPTION sends the caller to EXCEPINFO for the reason. The structure is cleared
    // first so that its other strings are null, and the caller frees the description.
    static HRESULT fail(EXCEPINFO* exception, const wchar_t* description) {
        if (exception) {
            *exception = EXCEPINFO{};
            exception->bstrDescription = SysAllocString(description);
            exception->scode = E_FAIL;
        }
        return DISP_E_EXCEPTION;
    }
};

class Factory : public IClassFactory {
public:
    explicit Factory(Kind kind) : kind(kind) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factories are static objects and are never deleted, so the counts are fixed nonzero
    // values and QueryInterface need not add a reference.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // lives as long as the library
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (outer) return CLASS_E_NOAGGREGATION;
        Standin* made = new Standin(kind);
        const HRESULT answer = made->QueryInterface(iid, out);
        // A new object has count 1, QueryInterface makes it 2, and this leaves 1 for the caller.
        // If the interface was refused, the count falls to 0 here and the object is deleted.
        made->Release();
        return answer;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    Kind kind;
};

Factory factories[] = {Factory(Kind::voice), Factory(Kind::reader), Factory(Kind::mute)};

// Creates the key with any missing parents, then writes one string. A null name writes the key's
// default value.
bool setvalue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY handle;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size is in bytes and includes the terminator: "Both" takes (4 + 1) * 2 = 10.
    const LONG result = RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
    return result == ERROR_SUCCESS;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    for (size_t i = 0; i < sizeof classes / sizeof classes[0]; i++)
        if (IsEqualCLSID(clsid, classes[i].clsid)) return factories[i].QueryInterface(iid, out);
    return CLASS_E_CLASSNOTAVAILABLE;
}

// Refuses unloading, because callers may still hold pointers to the static factories and to code
// in this library.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return S_FALSE; }

// Writes three values for each class: the library's path, its threading model, and the link from
// ProgID to CLSID that creation by name follows. The first failed write ends the registration.
extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    wchar_t path[MAX_PATH];
    if (!GetModuleFileNameW(self, path, MAX_PATH)) return E_FAIL;
    for (const Class& c : classes) {
        const std::wstring key = std::wstring(L"CLSID\\") + c.clsidtext;
        if (!setvalue(key + L"\\InprocServer32", nullptr, path) ||
            !setvalue(key + L"\\InprocServer32", L"ThreadingModel", L"Both") ||
            !setvalue(std::wstring(c.progid) + L"\\CLSID", nullptr, c.clsidtext))
            return SELFREG_E_CLASS;
    }
    return S_OK;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    for (const Class& c : classes) {
        // Deletes the whole tree, since the key has InprocServer32 beneath it. Results are not
        // checked, so unregistering what is already gone still succeeds.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + c.clsidtext).c_str());
        RegDeleteTreeW(HKEY_CLASSES_ROOT, c.progid);
    }
    return S_OK;
}
