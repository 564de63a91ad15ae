#pragma once
// The mail to another player (3005/6): receiver id, an empty title and the body.
#include <string>

#include "player/CommonRequests.h"

// Refuses a body that is blank after trimming with the warning
// "Please_Input_EmailContent" and answers false; otherwise sends and answers true.
bool SendPlayerMail(const RequestSender& send, const std::string& receiverId, const std::string& body);
