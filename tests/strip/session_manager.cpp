// A session manager for one client, as a desktop's is at logout, driven line by line on stdin:
//   save    a save-yourself for a shutdown, as at logout; "done" once the client has saved
//   cancel  the shutdown cancelled: the client goes on
//   die     the end of the session
// It prints "SESSION_MANAGER=<address>" first, then "registered", "restart-style <n>" when the
// client sets its restart hint, "done" and "closed", one line each, flushed.
// Usage: session_manager
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Both belong to the one client but are set at different times: main sets clientIce once the ICE
// connection is accepted, and NewClient sets client when the session protocol starts on it. Both
// are cleared together when the connection ends.
SmsConn client = nullptr;
IceConn clientIce = nullptr;

// The flush matters because stdout to a pipe is block-buffered, and a test waiting for a line
// would otherwise hang.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

Bool AnyLocalHost(char*) { return True; }

// Only interrupts the wait, so that a test that stops the manager leaves no socket file behind.
void Interrupt(int) {}

// The callback owns previousId, which is null for a client without an earlier session; free
// accepts that. The id generated here stays ours after the reply, so it is freed too. Returning 0
// would tell libSM to refuse the previous id.
Status RegisterClient(SmsConn connection, SmPointer, char* previousId) {
    std::free(previousId);
    char* id = SmsGenerateClientID(connection);
    SmsRegisterClientReply(connection, id);
    std::free(id);
    Say("registered");
    return 1;
}

// Granted at once, as there is no other client to take turns with; phase 2 below is granted at
// once for the same reason.
void InteractRequest(SmsConn connection, SmPointer, int) { SmsInteract(connection); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn connection, SmPointer) { SmsSaveYourselfPhase2(connection); }
// Sends nothing back: after a shutdown save the client waits for "cancel" or "die" to learn how it
// ended.
void SaveYourselfDone(SmsConn, SmPointer, Bool) { Say("done"); }

// Runs inside the IceProcessMessages call in main. SmsCleanUp frees only the session layer, so the
// ICE connection is closed separately, after it, and with negotiation off it closes without asking
// the other side. Clearing the pointers makes Command ignore further lines and keeps main from
// closing a second time.
void CloseConnection(SmsConn connection, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    SmsCleanUp(connection);
    IceSetShutdownNegotiation(clientIce, False);
    IceCloseConnection(clientIce);
    client = nullptr;
    clientIce = nullptr;
    Say("closed");
}

// The callback owns the array and each property in it, so every property is freed, whether
// reported or not, and then the array.
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
    for (int i = 0; i < count; ++i) {
        const SmProp* property = properties[i];
        // A CARD8 by the protocol; Qt sends it as an int of this machine.
        if (std::strcmp(property->name, SmRestartStyleHint) == 0 && property->num_vals == 1) {
            const SmPropValue& value = property->vals[0];
            // Stays -1 when the value is neither one byte nor an int long. A four-byte int holding
            // 3 is copied in host byte order and prints "restart-style 3".
            int style = -1;
            if (value.length == 1) style = *static_cast<const unsigned char*>(value.value);
            if (value.length == sizeof style) std::memcpy(&style, value.value, sizeof style);
            Say("restart-style " + std::to_string(style));
        }
        SmFreeProperty(properties[i]);
    }
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}

// SetProperties stores nothing, so the reply is an empty list.
void GetProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

// libSM calls this when a client starts the session protocol. The mask must name exactly the
// callbacks filled in below; returning 0 would turn the client away.
Status NewClient(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    client = connection;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// Lines that come before a client has connected, or after it has closed, are dropped, and unknown
// words do nothing.
void Command(const std::string& command) {
    if (client == nullptr) return;
    if (command == "save") SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    if (command == "cancel") SmsShutdownCancelled(client);
    if (command == "die") SmsDie(client);
    IceFlush(clientIce);
}

}  // namespace

int main() {
    struct sigaction stop = {};
    stop.sa_handler = Interrupt;
    sigaction(SIGTERM, &stop, nullptr);
    char error[256] = "";
    // Must come before listening: it registers the session protocol with ICE, which connections
    // then negotiate.
    if (!SmsInitialize("orvane-test", "1", NewClient, nullptr, AnyLocalHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int listenCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    // The local socket alone: the network ones are closed at once, so nothing reaches this manager
    // over a network.
    IceListenObj local = nullptr;
    for (int i = 0; i < listenCount; ++i) {
        char* id = IceGetListenConnectionString(listeners[i]);
        // Takes the first address that starts with "local/"; one such as "tcp/host:4000" goes to
        // the else branch. The authentication callback is set before the address is printed, so a
        // client started on reading it can be admitted.
        if (std::strncmp(id, "local/", 6) == 0 && local == nullptr) {
            local = listeners[i];
            IceSetHostBasedAuthProc(local, AnyLocalHost);
            Say(std::string("SESSION_MANAGER=") + id);
        } else {
            close(IceGetListenConnectionNumber(listeners[i]));
        }
        std::free(id);
    }
    if (local == nullptr) {
        std::fprintf(stderr, "session_manager: no local socket\n");
        return 1;
    }

    std::string pending;
    for (;;) {
        // Remembers which connection entry 2 of the poll list stands for, since a command or an
        // accept in this round may change clientIce.
        IceConn watchedClient = clientIce;
        std::vector<pollfd> watched = {{STDIN_FILENO, POLLIN, 0}, {IceGetListenConnectionNumber(local), POLLIN, 0}};
        if (watchedClient != nullptr) watched.push_back({IceConnectionNumber(watchedClient), POLLIN, 0});
        // SIGTERM makes poll fail with EINTR, which leaves the loop for the clean-up below.
        if (poll(watched.data(), watched.size(), -1) < 0) break;

        if (watched[0].revents != 0) {
            char bytes[256];
            const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
            if (count <= 0) break;  // the test is done with it
            pending.append(bytes, static_cast<std::size_t>(count));
            // A read may end mid-line: "save\ncan" runs "save" and keeps "can" until the rest
            // arrives.
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                Command(pending.substr(0, end));
            }
        }
        if (watched[1].revents != 0) {
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(local, &status);
            // Blocks until the ICE handshake is accepted or fails; stdin is not read meanwhile.
            while (connection != nullptr && IceConnectionStatus(connection) == IceConnectPending) {
                if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
            }
            if (connection != nullptr && IceConnectionStatus(connection) == IceConnectAccepted) {
                clientIce = connection;
            } else if (connection != nullptr) {
                IceCloseConnection(connection);
            }
        }
        if (watchedClient != nullptr && watchedClient == clientIce && watched[2].revents != 0) {
            // An I/O error means the client went away without a close message. The null check
            // covers the case where CloseConnection has already run during this call, so "closed"
            // is printed once.
            if (IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError && clientIce != nullptr) {
                IceSetShutdownNegotiation(clientIce, False);
                IceCloseConnection(clientIce);
                client = nullptr;
                clientIce = nullptr;
                Say("closed");
            }
        }
    }
    // Removes the local socket's file.
    IceFreeListenObjs(listenCount, listeners);
    return 0;
}
