// A text asked for by its number.
std::wstring Title()
{
    return GetString(2004, 7);
}
