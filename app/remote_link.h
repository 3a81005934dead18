#pragma once

#include <memory>

#include "remote/remote_ports.h"

class BoardService;
class HakobeSystem;

// The simulator on the session bus: the board service over the automatic runs' actions and
// the windows, told of each stop shown and each handler the panel runs.
class RemoteLink final : public BoardStateSource {
  public:
    explicit RemoteLink(HakobeSystem& system);
    ~RemoteLink() override;

    // On the session bus, when there is one; see publishBoardService.
    void start();

    BoardState boardState() const override;

  private:
    HakobeSystem& system_;
    std::unique_ptr<BoardService> service_;
};
