// Every coded message text of the runtime's base layer (error reporting, critical sections, threads,
// events, server threads, timers, work memory, allocators, server manager, handle manager, AVL map,
// Jorv ring buffers and delegates), in one place. Applications and tests match these texts byte for
// byte, so a text is never spelled out a second time anywhere else: report it through its constant.
//
// A constant that holds only a code ("E2008091870" form) is reported through vyrErr_NotifyGeneric,
// which completes it with ":" and the standard text of an error number.
#pragma once

// ---- error reporting ------------------------------------------------------------------------------
inline constexpr char VYRMSG_ERR_OMITTED_ERROR[] = "E19032210B:Some kind of error. (detail has omitted.)";
inline constexpr char VYRMSG_ERR_OMITTED_WARNING[] = "W19032210B:Some kind of warning. (detail has omitted.)";
inline constexpr char VYRMSG_ERR_CALLBACK_OVERWRITTEN[] =
    "W2016050998:Error callback function was overwritten. This function doesn't receive error information "
    "anymore.";
inline constexpr char VYRMSG_ERR_CALLBACK_OVERWRITES[] =
    "W2016050999:Overwrites existing error callback function.";
inline constexpr char VYRMSG_ERR_GET_NUM_LEVEL[] = "E09012703B";
inline constexpr char VYRMSG_ERR_RESET_NUM_LEVEL[] = "E09012704B";
inline constexpr char VYRMSG_ERR_MESSAGE_NOT_FOUND[] = "<Can not find error message>";
inline constexpr char VYRMSG_ERR_UNKNOWN_ERROR[] = "Unknown Error.";
inline constexpr char VYRMSG_BASE_VERSION_PREFIX[] = "\nVYR Base(LE)/PCx64 Ver.2.55.22 Build:";

// Standard texts of the error numbers 0 to -6.
inline constexpr char VYRMSG_TEXT_NO_ERROR[] = "<No Error>";
inline constexpr char VYRMSG_TEXT_SOME_ERROR[] = "Some kind of error.";
inline constexpr char VYRMSG_TEXT_INVALID_PARAMETER[] = "Invalid parameter.";
inline constexpr char VYRMSG_TEXT_MEMORY_ALLOCATION[] = "Failed to allocate memory.";
inline constexpr char VYRMSG_TEXT_THREAD_UNSAFE_CALL[] =
    "Thread-unsafe function has been executed in parallel.";
inline constexpr char VYRMSG_TEXT_NOT_IMPLEMENTED[] = "Function not implemented.";
inline constexpr char VYRMSG_TEXT_NOT_INITIALIZED[] = "Initialize the library before calling this function.";

// ---- critical sections --------------------------------------------------------------------------
inline constexpr char VYRMSG_CS_INIT_FAILED[] = "E20231204154:InitializeCriticalSection function has failed.";
inline constexpr char VYRMSG_CS_DELETE_FAILED[] = "E20231204155:DeleteCriticalSection function has failed.";
inline constexpr char VYRMSG_CS_DESTROY_WHILE_HELD[] =
    "E2010062902:Critical section object will be deleted while some process is still in the section.";
inline constexpr char VYRMSG_CS_ENTER_NULL[] = "E20231204179";
inline constexpr char VYRMSG_CS_LEAVE_NULL[] = "E20231204180";
inline constexpr char VYRMSG_CS_LEAVE_MISMATCH[] =
    "E2010062901:Mismatch of the number of entering and leaving to critical section.";

// ---- threads, events ------------------------------------------------------------------------------
inline constexpr char VYRMSG_THREAD_CREATE_FAILED[] = "E20231204207:Failed to create thread.";
inline constexpr char VYRMSG_EVENT_CREATE_FAILED[] = "E2008070324:Can not create event object.";
inline constexpr char VYRMSG_EVENT_WAIT_NEGATIVE[] = "E20231204402";
inline constexpr char VYRMSG_EVENT_WAIT_FAILED[] =
    "E2018020102:WaitForSingleObject failed with an error code(%lu).";
inline constexpr char VYRMSG_EVENT_RESET_FAILED[] = "E2018020103:ResetEvent failed with an error code(%lu).";

// ---- work memory ---------------------------------------------------------------------------------
inline constexpr char VYRMSG_WORKSIZE_TOO_LARGE[] = "E2020072200";
inline constexpr char VYRMSG_WORKSIZE_FAILED_BEFORE[] = "E20231204418";
inline constexpr char VYRMSG_WORKSIZE_BELOW_ONE[] = "E2018041001";
inline constexpr char VYRMSG_WORKSIZE_ALIGNMENT[] = "E20231204419";
inline constexpr char VYRMSG_WORKSIZE_PRODUCT_OVERFLOW[] = "E20231204496";
inline constexpr char VYRMSG_WORKSIZE_TOTAL_OVERFLOW[] = "E2018041002";

// ---- allocator binding and the file system's heaps --------------------------------------------------
inline constexpr char VYRMSG_ALLOC_INVALID_SIZE[] = "E2010052660:Invalid allocation size.";
inline constexpr char VYRMSG_ALLOC_NO_ALLOCATE[] = "E2009081901:Memory allocator is not registered.";
inline constexpr char VYRMSG_ALLOC_NO_FREE[] = "E20231204227:Memory allocator is not registered.";
inline constexpr char VYRMSG_ALLOC_CHANGE_ALLOCATE[] =
    "E2009072402:Can not change allocator. Allocated memory is still active.";
inline constexpr char VYRMSG_ALLOC_CHANGE_FREE[] =
    "E2009072404:Can not change allocator. Allocated memory is still active.";
inline constexpr char VYRMSG_BINDER_HEAP_UNSET_WORK_NULL[] =
    "E2009072320:The work is NULL, and user-heap API is unset.";
inline constexpr char VYRMSG_BINDER_HEAP_ALLOC_FAILED[] = "E2009072321:Cannot allocate memory.";
inline constexpr char VYRMSG_BINDER_HEAP_UNSET[] = "E2009072322:The user-heap API is unset.";
inline constexpr char VYRMSG_BINDER_NOT_INITIALIZED[] =
    "E2009072410:VyrFsBinder module is not initialized.\n";

// ---- server manager ------------------------------------------------------------------------------
inline constexpr char VYRMSG_SVM_PRIORITY_AFTER_INIT[] =
    "E2022101373:Server manager has already been initialized.";
inline constexpr char VYRMSG_SVM_AFFINITY_AFTER_INIT[] =
    "E20231204527:Server manager has already been initialized.";
inline constexpr char VYRMSG_SVM_THREAD_MODEL_DIFFERS[] =
    "E2010021001:Thread model are different from previous initialization.";
inline constexpr char VYRMSG_SVM_DRIVE_TYPE_DIFFERS[] =
    "E2010021002:Server drive type are different from previous initialization.";
inline constexpr char VYRMSG_SVM_CREATE_FAILED[] = "E20231204244:vyrServer Create return NULL.";
inline constexpr char VYRMSG_SVM_FREQUENCY_SET[] = "E20231204524:Server frequency has already been set.";
inline constexpr char VYRMSG_SVM_COUNTER_BELOW_ZERO[] = "E20231204430:Initialize counter is less than 0.";
inline constexpr char VYRMSG_SVM_REGISTER_UNINITIALIZED[] =
    "E20231204245:Failed to register server function. (SVM is not initialized or is already finalized.)";

// ---- handle manager ------------------------------------------------------------------------------
inline constexpr char VYRMSG_HNMGR_DESTROY_IN_USE[] =
    "E2008071801:Handle manager is destroyed though some handles are still used.";
inline constexpr char VYRMSG_HNMGR_FREED_TWICE[] = "E2008081920:Handle has been freed twice.";
inline constexpr char VYRMSG_HNMGR_INDEX[] = "E2008091141";

// ---- AVL map --------------------------------------------------------------------------------------
inline constexpr char VYRMSG_AVL_INSERT_NULL[] = "E2024040511";
inline constexpr char VYRMSG_AVL_INSERT_NO_COMPARE[] = "E2024040512:Invalid map handle.";
inline constexpr char VYRMSG_AVL_INSERT_NOT_CLEARED[] =
    "E2024040513:Specified node is not cleared or belongs to other Avl.";
inline constexpr char VYRMSG_AVL_FIND_NULL[] = "E2024040514";
inline constexpr char VYRMSG_AVL_FIND_NO_COMPARE[] = "E2024040515:Invalid map handle.";
inline constexpr char VYRMSG_AVL_NODE_NULL[] = "E2024040516";
inline constexpr char VYRMSG_AVL_FIRST_NULL[] = "E2024040519";
inline constexpr char VYRMSG_AVL_LAST_NULL[] = "E2024040520";
inline constexpr char VYRMSG_AVL_PREVIOUS_NULL[] = "E2024040521";
inline constexpr char VYRMSG_AVL_NEXT_NULL[] = "E2024040522";

// ---- Jorv ring buffer -----------------------------------------------------------------------------
inline constexpr char VYRMSG_JORV_CS_CREATE_FAILED[] = "E2023120492:Failed in vyrCs_Create().";
