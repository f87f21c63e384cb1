// Opening the voice on a speech-dispatcher that takes the connection and then never answers.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

#include "app/backends_linux.h"
#include "services.h"

TEST(SpeechdVoiceOpen, a_daemon_that_never_answers_holds_start_up_briefly_and_leaves_no_voice) {
    TempFolder folder;
    const std::string path = folder.path + "/silent.sock";
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 4), 0);  // connections are taken by the kernel and never answered
    ScopedEnv speechd("SPEECHD_ADDRESS", "unix_socket:" + path);

    const auto start = std::chrono::steady_clock::now();
    auto voice = makespeechvoice(Autospawn::no);
    EXPECT_FALSE(voice->open());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
    close(listener);  // the waiting attempt now fails, and its thread ends
}
