/*
 * Builds the mouse cursors of the colour dialog's two tools from text pictures, one character to a
 * pixel. Each getter makes its cursor on the first call, from a picture and the column and row of
 * its hot spot, and gives back the same object from then on. The getters are static and depend
 * neither on a dialog nor on each other, so a control can call them in any order. A picture and
 * its hot spot belong together: when a drawing is moved, the two numbers in its getter must move
 * with it.
 */
#include "dialogs/ColourChooser.h"

#include "Cursor.h"

#include <string_view>

namespace {

// "#" black, "~" white, blank clear, 32 by 32.
// An eyedropper pointing down to the left, its bulb up right.
constexpr std::string_view kPickerPicture = "                                "
                                            "                                "
                                            "                                "
                                            "                       ###      "
                                            "                      #####     "
                                            "                     #######    "
                                            "                    #########   "
                                            "                    #########   "
                                            "                 ############   "
                                            "                 ###########    "
                                            "                 ##########     "
                                            "                 #########      "
                                            "                #~~#####        "
                                            "               #~~~~####        "
                                            "              #~~~~~####        "
                                            "             #~~~~~#            "
                                            "            #~~~~~#             "
                                            "           #~~~~~#              "
                                            "          #~~~~~#               "
                                            "          #~~~~#                "
                                            "          #~~~#                 "
                                            "         #####                  "
                                            "         #                      "
                                            "        #                       "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                ";
// A paint bucket tipped to the left, paint running from its lip.
constexpr std::string_view kBucketPicture = "                                "
                                            "                                "
                                            "                #####           "
                                            "              ###   ###         "
                                            "            ##         ##       "
                                            "            #           ##      "
                                            "                         ##     "
                                            "                          #     "
                                            "                           #    "
                                            "               ##          #    "
                                            "      ######   #~#         ##   "
                                            "     #######  #~~~#         #   "
                                            "      #  ##  #~~~~~#        #   "
                                            "         ## #~~~~~~~#       #   "
                                            "        ### #~~~~~~~~#     ##   "
                                            "        ####~~~~~~~~~~#    #    "
                                            "        ###~~~~~~~~~~~~#        "
                                            "        ###~~~~~~~~~~~~#        "
                                            "       ####~~~~~~~~~~~~#        "
                                            "       ### ##~~~~~~~~~#         "
                                            "        #    ##~~~~~~#          "
                                            "               ##~~~~#          "
                                            "                 ##~#           "
                                            "                   #            "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                "
                                            "                                ";

}

// The picker's tip and the end of the bucket's drip are the hot spots.
const CCursor& CColourChooser::GetPickerCursor()
{
    // The numbers are column and row, counted from 0: row 23 is the last one with ink in the
    // picker picture, and its single "#" stands in column 8. The row strings join into one literal
    // without separators, so that pixel is character 23 * 32 + 8 = 744, and a row one blank too
    // short or too long would shift every row below it. release() gives up the ownership of the
    // new cursor, so nothing deletes it and the reference holds for as long as the process runs.
    static const CCursor& cursor = *CCursor::FromArt(kPickerPicture, 8, 23).release();
    // The static is initialised once, even when several threads make the first call together. A
    // caller may keep the address, as CColourPopup::CursorAt does when it returns it.
    return cursor;
}

// Works as GetPickerCursor does, with a static object of its own.
const CCursor& CColourChooser::GetBucketCursor()
{
    // Column 8 of row 20 is the lone "#" at the foot of the drip on the left, character 20 * 32 +
    // 8 = 648. It is not the lowest ink of the picture: the bucket's body goes on down to row 23,
    // so a redrawn bucket needs its drip looked up, not its last row.
    static const CCursor& cursor = *CCursor::FromArt(kBucketPicture, 8, 20).release();
    return cursor;
}
