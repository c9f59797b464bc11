// A text asked for by its name, beside a number that is no text id.
std::wstring Label()
{
    return GetString(UiText::AlertOK) + std::to_wstring(2004);
}
