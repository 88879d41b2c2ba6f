// SPDX-License-Identifier: MIT
#include "ErrorBoxText.h"

#include "Errors.h"
#include "Translation.h"

#include <new>

std::string EscapedErrorMessage(const std::exception_ptr& Error)
{
    try {
        std::rethrow_exception(Error);
    } catch (const std::bad_alloc&) {
        return MsgOutOfMemory;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return Tr("Errors", "Неизвестная ошибка");
    }
}

std::string ErrorBoxText(const std::string& Message)
{
    // Every byte of a character beyond ASCII comes after the full stop, as
    // the character itself does.
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        return Message + '.';
    return Message;
}
