// External MIDI ports double: named ports, ports that vanish before they are
// opened, and the bytes each open connection received.
#pragma once

#include "midi/externalmidiports.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zembrak::test {

// Ports are looked up by index in the names copied at the latest list() call, not in `names`, so
// changing `names` after listing leaves the indices pointing at the earlier copy.
class ScriptedMidiPorts : public ExternalMidiPorts {
public:
    std::vector<std::string> names;
    std::set<std::string> gone;  // listed, but fail to open
    std::set<std::string> jack;  // the JACK ports among them

    int listCalls = 0;
    struct Delivery {
        std::string port;
        std::vector<std::uint8_t> bytes;
    };
    // Each send() call adds one entry, in call order, with the port's name and a copy of the
    // bytes.
    std::vector<Delivery> delivered;
    // Goes up when a Connection is made and down when it is destroyed, so zero means every opened
    // connection has been closed.
    int openConnections = 0;

    std::vector<std::string> list() override
    {
        ++listCalls;
        m_listed = names;
        return m_listed;
    }

    std::unique_ptr<ExternalMidiConnection> open(std::size_t index, std::string& error) override
    {
        // Before the first list() call nothing is listed, so every index fails and the error reads
        // "gone: ?".
        if (index >= m_listed.size() || gone.count(m_listed[index])) {
            error = "gone: " + (index < m_listed.size() ? m_listed[index] : std::string("?"));
            return nullptr;
        }
        return std::make_unique<Connection>(*this, m_listed[index]);
    }

    bool isJack(std::size_t index) const override { return index < m_listed.size() && jack.count(m_listed[index]); }

private:
    class Connection : public ExternalMidiConnection {
    public:
        Connection(ScriptedMidiPorts& ports, std::string name) : m_ports(ports), m_name(std::move(name))
        {
            ++m_ports.openConnections;
        }
        ~Connection() override { --m_ports.openConnections; }
        void send(const std::uint8_t* bytes, std::size_t size) override
        {
            m_ports.delivered.push_back({m_name, std::vector<std::uint8_t>(bytes, bytes + size)});
        }

    private:
        // A reference to the ports object: a connection must not outlive the ScriptedMidiPorts
        // that opened it.
        ScriptedMidiPorts& m_ports;
        std::string m_name;
    };

    std::vector<std::string> m_listed;
};

} // namespace zembrak::test
