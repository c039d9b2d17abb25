#ifndef BENCH_SERVICOEMFIO_H
#define BENCH_SERVICOEMFIO_H

// A test service answering on a thread of its own, so its work is not the client's.

#include <QMetaObject>
#include <QThread>

#include "testservice.h"

namespace bench {

class ServicoEmFio
{
public:
    // Takes the service, already set up; it is started on the thread.
    explicit ServicoEmFio(testservice::ServicoTeste* s) : servico(s)
    {
        fio.start();
        servico->moveToThread(&fio);
        QMetaObject::invokeMethod(
            servico,
            [this] {
                iniciado = servico->iniciar();
                numeroPorta = servico->porta();
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServicoEmFio() { encerrar(); }

    bool ok() const { return iniciado; }
    quint16 porta() const { return numeroPorta; }
    testservice::ServicoTeste* get() const { return servico; }

    // Deletes the service on its thread and stops the thread.
    void encerrar()
    {
        if (!servico)
            return;
        testservice::ServicoTeste* s = servico;
        servico = nullptr;
        QMetaObject::invokeMethod(s, [s] { delete s; }, Qt::BlockingQueuedConnection);
        fio.quit();
        fio.wait();
    }

private:
    QThread fio;
    testservice::ServicoTeste* servico;
    bool iniciado = false;
    quint16 numeroPorta = 0;
};

} // namespace bench

#endif // BENCH_SERVICOEMFIO_H
