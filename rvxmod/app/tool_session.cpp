/*
 * Owns the clock, port and tool link, and runs one operation at a time on a QThread. start refuses
 * to run while a worker exists. The worker is waited on and dropped back on the session's thread,
 * and then finished is emitted. Each start gets a fresh stop source, and destruction requests a
 * stop and waits, so no operation outlives the link it uses.
 */
#include "rvxmod/app/tool_session.h"

#include "rvxmod/link/serial_device_port.h"
#include "rvxmod/memory/connect_hooks.h"
#include "rvxmod/memory/job_list.h"

namespace rvxmod::app {

// Members are built in declaration order, so clock_ and port_ already hold their objects when
// link_ takes references to them.
ToolSession::ToolSession(std::unique_ptr<link::Clock> clock, std::unique_ptr<link::Port> port,
                         QObject* parent)
    : QObject(parent), clock_(std::move(clock)), port_(std::move(port)), link_(*port_, *clock_) {}

ToolSession::~ToolSession() {
    stop_.request_stop();
    if (worker_) worker_->wait();
}

std::unique_ptr<ToolSession> ToolSession::overSerialDevices() {
    auto clock = std::make_unique<link::SteadyClock>();
    auto port = std::make_unique<link::SerialDevicePort>(*clock);
    auto session = std::make_unique<ToolSession>(std::move(clock), std::move(port));
    session->buffers_ = memory::buffersWithCopiesOnDisk();
    return session;
}

bool ToolSession::start(std::function<void()> operation) {
    if (worker_) return false;
    // A fresh source, so a stop asked of the previous operation does not end this one at once.
    stop_ = {};
    worker_.reset(QThread::create(std::move(operation)));
    // Queued to this object's thread: the worker is joined and dropped there.
    connect(worker_.get(), &QThread::finished, this, &ToolSession::collectWorker,
            Qt::QueuedConnection);
    worker_->start();
    return true;
}

void ToolSession::collectWorker() {
    worker_->wait();
    worker_.reset();
    Q_EMIT finished();
}

void ToolSession::connectToolString(const link::ConnectOptions& options, rvx::UserPort& user,
                                    std::function<void()> refreshProgramGrid) {
    link::ConnectHooks hooks = memory::memoryConnectHooks(link_, toolString_, buffers_, user);
    hooks.refreshProgramGrid = std::move(refreshProgramGrid);
    connected_ = false;
    // Everything read from the last tool goes; where erase groups are kept on disk stays.
    memory::MemoryBuffers fresh;
    if (const auto& copies = buffers_.backup.savedCopies()) fresh.backup.keepCopiesOnDisk(*copies);
    buffers_ = std::move(fresh);
    connected_ = link::connectToolString(link_, toolString_, user, options, hooks).connected;
}

}  // namespace rvxmod::app
