#include "dialogs/ColorDlg.h"

#include "Cursor.h"

#include <string_view>

namespace {

constexpr std::string_view kPickerPicture = "            ##  "
                                            "           #### "
                                            "          ######"
                                            "        # ######"
                                            "         ###### "
                                            "        #~####  "
                                            "       #~~~# #  "
                                            "      #~~~#     "
                                            "     #~~~#      "
                                            "    #~~~#       "
                                            "   #~~~#        "
                                            "  #~~~#         "
                                            "  #~~#          "
                                            " #~##           "
                                            " ##             "
                                            "#               ";
constexpr std::string_view kBucketPicture = "     ##         "
                                            "    #  #        "
                                            "    #  ##       "
                                            "    # #~~#      "
                                            "    ##~~~~#     "
                                            "   ##~~~~~~#    "
                                            "  ###~~~~~~~#   "
                                            " ####~~~~~~~~#  "
                                            " ####~~~~~~~~~# "
                                            " #### #~~~~~~#  "
                                            " ####  #~~~~#   "
                                            " ###    #~~#    "
                                            " ##      ##     "
                                            " #              "
                                            " #              "
                                            "                ";

}

// The picker's tip and the bucket's drip are the hot spots.
const CCursor& CColorDlg::GetPickerCursor()
{
    static const CCursor& cursor = *CCursor::FromArt(kPickerPicture, 0, 15).release();
    return cursor;
}

const CCursor& CColorDlg::GetBucketCursor()
{
    static const CCursor& cursor = *CCursor::FromArt(kBucketPicture, 1, 14).release();
    return cursor;
}
