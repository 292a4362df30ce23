#pragma once
// The architecture framework: a root that owns models and systems, and runs
// commands and queries on the caller's stack.
//
//   - The root of type T is created on first access; its Init registers
//     models and systems, then their init steps run in registration order
//     (models first, then systems), and only then does the access return.
//   - Lookup by type returns the most recent registration.
//   - A registration after start-up runs its init step at once and replaces
//     the earlier instance for later lookups; holders of the earlier one keep
//     it (shared ownership).
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rift {

class IArchitecture;

// Gives models, systems, commands, queries and controllers the same access.
class ArchitectureAccess {
 public:
  virtual ~ArchitectureAccess() = default;
  virtual IArchitecture& GetArchitecture() const = 0;

  template <class M>
  std::shared_ptr<M> GetModel() const;
  template <class S>
  std::shared_ptr<S> GetSystem() const;
  template <class C>
  void SendCommand(C&& command) const;
  template <class Q>
  auto SendQuery(Q&& query) const;
};

// Models hold state; systems hold logic that outlives scenes.
class AbstractModel : public ArchitectureAccess {
 public:
  IArchitecture& GetArchitecture() const override { return *architecture_; }
  void SetArchitecture(IArchitecture& a) { architecture_ = &a; }
  void Init() { OnInit(); }

 protected:
  virtual void OnInit() {}

 private:
  IArchitecture* architecture_ = nullptr;
};

class AbstractSystem : public AbstractModel {};

class AbstractCommand : public ArchitectureAccess {
 public:
  IArchitecture& GetArchitecture() const override { return *architecture_; }
  void Execute(IArchitecture& a) {
    architecture_ = &a;
    OnExecute();
  }

 protected:
  virtual void OnExecute() = 0;

 private:
  IArchitecture* architecture_ = nullptr;
};

template <class R>
class AbstractQuery : public ArchitectureAccess {
 public:
  using Result = R;
  IArchitecture& GetArchitecture() const override { return *architecture_; }
  R Do(IArchitecture& a) {
    architecture_ = &a;
    return OnDo();
  }

 protected:
  virtual R OnDo() = 0;

 private:
  IArchitecture* architecture_ = nullptr;
};

class IArchitecture {
 public:
  virtual ~IArchitecture() = default;

  template <class M>
  void RegisterModel(std::shared_ptr<M> model) {
    Register(models_, std::type_index(typeid(M)), std::static_pointer_cast<AbstractModel>(std::move(model)));
  }
  template <class S>
  void RegisterSystem(std::shared_ptr<S> system) {
    Register(systems_, std::type_index(typeid(S)), std::static_pointer_cast<AbstractModel>(std::move(system)));
  }
  template <class M>
  std::shared_ptr<M> GetModel() const {
    return Lookup<M>(models_);
  }
  template <class S>
  std::shared_ptr<S> GetSystem() const {
    return Lookup<S>(systems_);
  }
  template <class C>
  void SendCommand(C&& command) {
    command.Execute(*this);
  }
  template <class Q>
  auto SendQuery(Q&& query) {
    return query.Do(*this);
  }

  bool initialised() const { return initialised_; }

 protected:
  // Runs the init steps of everything registered so far, in order.
  void InitRegistered() {
    // An init step may register more; those run after the current batch.
    while (!initOrder_.empty()) {
      auto pending = std::move(initOrder_);
      initOrder_.clear();
      std::stable_partition(pending.begin(), pending.end(), [](const Pending& p) { return p.isModel; });
      for (auto& p : pending) p.instance->Init();
    }
    initialised_ = true;
  }

 private:
  using Table = std::unordered_map<std::type_index, std::shared_ptr<AbstractModel>>;
  struct Pending {
    std::shared_ptr<AbstractModel> instance;
    bool isModel;
  };

  void Register(Table& table, std::type_index type, std::shared_ptr<AbstractModel> instance) {
    instance->SetArchitecture(*this);
    table[type] = instance;
    if (initialised_) instance->Init();
    else initOrder_.push_back({instance, &table == &models_});
  }
  template <class T>
  static std::shared_ptr<T> Lookup(const Table& table) {
    auto it = table.find(std::type_index(typeid(T)));
    return it == table.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

  Table models_, systems_;
  std::vector<Pending> initOrder_;
  bool initialised_ = false;
};

// The root of one game. `T` derives from Architecture<T> and registers its
// content in `Init`.
template <class T>
class Architecture : public IArchitecture {
 public:
  static T& Interface() {
    if (!instance_) {
      instance_ = std::make_unique<T>();
      instance_->Init();
      instance_->InitRegistered();
    }
    return *instance_;
  }
  static bool Exists() { return instance_ != nullptr; }
  // Ends the root (application end, or between tests).
  static void Dispose() { instance_.reset(); }

 protected:
  virtual void Init() = 0;

 private:
  static inline std::unique_ptr<T> instance_;
};

// A scene component or other controller that belongs to the root `T`.
template <class T>
class BelongsTo : public ArchitectureAccess {
 public:
  IArchitecture& GetArchitecture() const override { return T::Interface(); }
};

template <class M>
std::shared_ptr<M> ArchitectureAccess::GetModel() const {
  return GetArchitecture().template GetModel<M>();
}
template <class S>
std::shared_ptr<S> ArchitectureAccess::GetSystem() const {
  return GetArchitecture().template GetSystem<S>();
}
template <class C>
void ArchitectureAccess::SendCommand(C&& command) const {
  GetArchitecture().SendCommand(std::forward<C>(command));
}
template <class Q>
auto ArchitectureAccess::SendQuery(Q&& query) const {
  return GetArchitecture().SendQuery(std::forward<Q>(query));
}

}  // namespace rift
